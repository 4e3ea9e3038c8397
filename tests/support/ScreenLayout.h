#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"

namespace testsupport {

// The tour of every screen (tests/data/screens): each "# screen NAME [needs X Y...]" line names the
// dump that follows and the 3D objects a pointer must reach on it.
struct ScreenStop {
    std::string name;
    std::vector<std::string> needs;
};

inline std::string ScreensDir() {
    return std::string(SPLURGE_SOURCE_ASSETS_DIR) + "/../tests/data/screens";
}

inline std::vector<ScreenStop> ReadTour(const std::string& script) {
    std::vector<ScreenStop> stops;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# screen ", 0) != 0) continue;
        std::istringstream words(line.substr(9));
        ScreenStop stop;
        words >> stop.name;
        for (std::string word; words >> word;)
            if (word != "needs") stop.needs.push_back(word);
        stops.push_back(stop);
    }
    return stops;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What is wrong with one screen's dump at a screen of width × height pixels: a control a pointer
// can reach or a text drawn that lies (by more than a pixel) outside the screen, two such controls
// that overlap, a tip over another text on a screen of play, or a needed 3D object that a pointer cannot
// reach. Empty when the layout is sound.
inline std::vector<std::string> LayoutFaults(const std::string& dumpLine, const ScreenStop& stop, int width,
                                             int height) {
    std::vector<std::string> faults;
    auto dump = engine::ParseJson(dumpLine);
    if (!dump || !dump->isObject()) return {stop.name + ": not a dump line"};
    const engine::JsonObject& members = dump->asObject();
    const engine::JsonValue* targets = members.Find("targets");
    if (!targets || !targets->isObject()) return {stop.name + ": the dump has no targets"};
    const engine::JsonValue* texts = members.Find("visibleTexts");
    const engine::JsonValue* rects = members.Find("textRects");
    if (!texts || !texts->isArray() || !rects || !rects->isArray() ||
        texts->asArray().size() != rects->asArray().size())
        return {stop.name + ": the dump has no textRects beside its visibleTexts"};
    struct Box {
        std::string name;
        double x, y, w, h;
    };
    const std::string where = " at " + std::to_string(width) + "x" + std::to_string(height);
    auto box = [&](std::string name, const engine::JsonValue& value, std::vector<Box>& into) {
        if (!value.isArray() || value.asArray().size() != 4) {
            faults.push_back(stop.name + ": " + name + " is no [x, y, w, h]");
            return;
        }
        const engine::JsonArray& a = value.asArray();
        into.push_back({std::move(name), a[0].asDouble(), a[1].asDouble(), a[2].asDouble(), a[3].asDouble()});
    };
    auto text = [](const Box& b) {
        return b.name + " [" + std::to_string(static_cast<int>(b.x)) + ", " +
               std::to_string(static_cast<int>(b.y)) + ", " + std::to_string(static_cast<int>(b.w)) + ", " +
               std::to_string(static_cast<int>(b.h)) + "]";
    };
    auto overlap = [](const Box& a, const Box& b) {
        const double across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
        const double down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        return across > 1 && down > 1;
    };
    auto outside = [&](const Box& b) {
        return b.x < -1 || b.y < -1 || b.x + b.w > width + 1 || b.y + b.h > height + 1;
    };
    auto offScreen = [&](const Box& b) {
        return b.x + b.w <= 0 || b.y + b.h <= 0 || b.x >= width || b.y >= height;
    };
    // A control must lie inside the screen; a text may have slid off it whole (a panel moved away),
    // but never lies across its edge.
    auto cut = [&](const std::vector<Box>& boxes, bool wholeOffTooCounts) {
        for (const Box& b : boxes)
            if (outside(b) && (wholeOffTooCounts || !offScreen(b)))
                faults.push_back(stop.name + where + ": " + text(b) + " is not inside the screen");
    };

    std::vector<Box> controls;
    for (const auto& [name, value] : targets->asObject()) box(name, value, controls);
    cut(controls, true);
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (overlap(controls[i], controls[j]))
                faults.push_back(stop.name + where + ": " + text(controls[i]) + " overlaps " +
                                 text(controls[j]));

    // Texts are drawn in their rectangles, in drawing order. On a screen of play (one that needs a 3D
    // object) a tip, drawn over it for a moment, hides no text drawn before it; over a panel that
    // waits for the player it answers what they just did there. A tip's text is its message broken
    // into lines, so the two are compared without their spaces and breaks.
    auto unbroken = [](std::string s) {
        s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n'; }), s.end());
        return s;
    };
    std::vector<std::string> tips;
    if (const engine::JsonValue* t = members.Find("tips"); t && t->isArray())
        for (const engine::JsonValue& tip : t->asArray())
            if (tip.isString()) tips.push_back(unbroken(tip.asString()));
    std::vector<Box> drawn;
    for (std::size_t i = 0; i < rects->asArray().size(); ++i) {
        const std::string& s = texts->asArray()[i].asString();
        const std::size_t before = drawn.size();
        box("text \"" + s + "\"", rects->asArray()[i], drawn);
        if (drawn.size() == before || stop.needs.empty() ||
            std::find(tips.begin(), tips.end(), unbroken(s)) == tips.end())
            continue;
        for (std::size_t j = 0; j < before; ++j)
            if (overlap(drawn.back(), drawn[j]))
                faults.push_back(stop.name + where + ": the tip " + text(drawn.back()) + " covers " +
                                 text(drawn[j]));
    }
    cut(drawn, false);

    for (const std::string& needed : stop.needs)
        if (!targets->asObject().Contains(needed))
            faults.push_back(stop.name + where + ": a pointer cannot reach " + needed);
    return faults;
}

// The screens' shapes that every layout must fit: tall phones, a landscape window, an ultra-wide
// screen, and squarer ones between them.
struct Shape {
    int width, height;
};
inline constexpr Shape kShapes[] = {{800, 1280}, {720, 1600}, {1280, 720}, {2560, 1080}};
inline constexpr Shape kShapesBetween[] = {
    {1080, 1080}, {1024, 768}, {960, 1400}, {1000, 1400}, {2000, 1000}};

}  // namespace testsupport
