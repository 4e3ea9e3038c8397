/*
 * Builds one frame's Sight from the JSON dump of the game. ReadSight looks up each entry by its
 * path and copies it only when it has the expected type; otherwise the field keeps its default, so
 * an incomplete dump still gives a usable Sight. The small helpers hold the rules for null values,
 * places and the ammunition text. Nothing is kept from one frame to the next.
 */
#include "balance/Sight.h"

#include <algorithm>

#include "app/DumpExpectation.h"
#include "engine/text/Parse.h"

namespace splurge::balance {
namespace {

// A JSON null counts as absent here, so callers check only for a null pointer and then for the
// type.
const engine::JsonValue* At(const engine::JsonObject& dump, const char* path) {
    const engine::JsonValue* v = FindInDump(dump, path);
    return v && !v->isNull() ? v : nullptr;
}

double Number(const engine::JsonObject& dump, const char* path, double otherwise = 0) {
    const engine::JsonValue* v = At(dump, path);
    return v && v->isNumber() ? v->asDouble() : otherwise;
}

// Accepts only an array of exactly two numbers. They are ground x and z, so z ends up in the
// vector's y.
std::optional<engine::Vector2> Place(const engine::JsonValue& v) {
    const engine::JsonArray* xz = v.arrayPtr();
    if (!xz || xz->size() != 2 || !(*xz)[0].isNumber() || !(*xz)[1].isNumber()) return std::nullopt;
    return engine::Vector2{static_cast<float>((*xz)[0].asDouble()), static_cast<float>((*xz)[1].asDouble())};
}

// "12/15" → 12 and 15.
void ReadAmmunition(const std::string& text, Sight& s) {
    // For "12/15" the slash is at 2, so the halves are substr(0, 2) and substr(3). Each half is
    // stored on its own if it parses; without a slash both fields stay as they were.
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return;
    auto loaded = engine::ParseDouble(text.substr(0, slash));
    auto capacity = engine::ParseDouble(text.substr(slash + 1));
    if (loaded) s.bullets = static_cast<float>(*loaded);
    if (capacity) s.capacity = static_cast<float>(*capacity);
}

}  // namespace

bool Sight::HasControl(const std::string& name) const {
    return std::find(controls.begin(), controls.end(), name) != controls.end();
}

// The y compared here is the ground depth. With depths 7, 3 and 3 the first of the two 3s is
// returned.
std::optional<engine::Vector2> Sight::NearestToLine() const {
    auto nearest = std::min_element(enemies.begin(), enemies.end(),
                                    [](engine::Vector2 a, engine::Vector2 b) { return a.y < b.y; });
    if (nearest == enemies.end()) return std::nullopt;
    return *nearest;
}

Sight ReadSight(const engine::JsonObject& dump) {
    Sight s;
    if (const engine::JsonValue* controls = At(dump, "controls"); controls && controls->isArray())
        for (const engine::JsonValue& c : controls->asArray())
            if (c.isString()) s.controls.push_back(c.asString());
    if (const engine::JsonValue* panels = At(dump, "panels"); panels && panels->isArray())
        for (const engine::JsonValue& p : panels->asArray())
            if (p.isString() && p.asString() == "GameOverPanel") s.gameOver = true;
    if (const engine::JsonValue* active = At(dump, "shoot.active"); active && active->isBool())
        s.playing = active->asBool();
    s.gunAngle = static_cast<float>(Number(dump, "shoot.gunAngle"));
    if (const engine::JsonValue* gun = At(dump, "shoot.gunPlace"))
        if (auto place = Place(*gun)) s.gunPlace = *place;
    if (const engine::JsonValue* enemies = At(dump, "shoot.enemyPlaces"); enemies && enemies->isArray())
        for (const engine::JsonValue& e : enemies->asArray())
            if (auto place = Place(e)) s.enemies.push_back(*place);
    if (const engine::JsonValue* text = At(dump, "texts.bulletCountText"); text && text->isString())
        ReadAmmunition(text->asString(), s);
    if (const engine::JsonValue* rows = At(dump, "levelUp"); rows && rows->isArray()) {
        // Set before any row is read, so an open panel with no rows is an empty list, distinct
        // from a closed panel, which is no list.
        s.levelUp.emplace();
        for (const engine::JsonValue& r : rows->asArray()) {
            const engine::JsonObject* row = r.objectPtr();
            // An entry that is not an object is dropped, but an object lacking a member stays as a
            // row with empty text or not available.
            if (!row) continue;
            OfferRow offer;
            if (const engine::JsonValue* desc = row->Find("desc"); desc && desc->isString())
                offer.desc = desc->asString();
            if (const engine::JsonValue* available = row->Find("available"); available && available->isBool())
                offer.available = available->asBool();
            s.levelUp->push_back(std::move(offer));
        }
    }
    s.realtime = Number(dump, "realtime");
    s.survived = Number(dump, "shoot.time");
    // The fallback of 1 matches the field's own default; the other numbers fall back to 0.
    s.level = static_cast<int>(Number(dump, "shoot.level", 1));
    s.kills = static_cast<int>(Number(dump, "statistics.kills"));
    // Read from a number of its own in the dump, so it need not equal enemies.size().
    s.alive = static_cast<int>(Number(dump, "shoot.enemies"));
    return s;
}

}  // namespace splurge::balance
