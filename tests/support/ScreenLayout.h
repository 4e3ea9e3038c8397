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
// can reach that lies (by more than a pixel) outside the screen, two such controls that overlap, or
// a needed 3D object that a pointer cannot reach. Empty when the layout is sound.
inline std::vector<std::string> LayoutFaults(const std::string& dumpLine, const ScreenStop& stop, int width,
                                             int height) {
    std::vector<std::string> faults;
    auto dump = engine::ParseJson(dumpLine);
    if (!dump || !dump->isObject()) return {stop.name + ": not a dump line"};
    const engine::JsonValue* targets = dump->asObject().Find("targets");
    if (!targets || !targets->isObject()) return {stop.name + ": the dump has no targets"};
    struct Box {
        std::string name;
        double x, y, w, h;
    };
    std::vector<Box> boxes;
    for (const auto& [name, value] : targets->asObject()) {
        if (!value.isArray() || value.asArray().size() != 4) {
            faults.push_back(stop.name + ": " + name + " is no [x, y, w, h]");
            continue;
        }
        const engine::JsonArray& a = value.asArray();
        boxes.push_back({name, a[0].asDouble(), a[1].asDouble(), a[2].asDouble(), a[3].asDouble()});
    }
    const std::string where = " at " + std::to_string(width) + "x" + std::to_string(height);
    auto text = [](const Box& b) {
        return b.name + " [" + std::to_string(static_cast<int>(b.x)) + ", " +
               std::to_string(static_cast<int>(b.y)) + ", " + std::to_string(static_cast<int>(b.w)) + ", " +
               std::to_string(static_cast<int>(b.h)) + "]";
    };
    for (const Box& b : boxes)
        if (b.x < -1 || b.y < -1 || b.x + b.w > width + 1 || b.y + b.h > height + 1)
            faults.push_back(stop.name + where + ": " + text(b) + " is not inside the screen");
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            const double across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            const double down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            if (across > 1 && down > 1)
                faults.push_back(stop.name + where + ": " + text(a) + " overlaps " + text(b));
        }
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
