/*
 * Checks members of a parsed JSON object and copies them into the caller's variables. A typed read
 * returns at once when its member is absent, and reports through Bad when the type, count or range
 * is wrong; the caller's value then stays as it was. Nested objects and lists yield further
 * readers that carry the file name and a longer path, so a message can name the exact place.
 * Readers hold a bare pointer into the JSON tree, which must outlive them.
 */
#include "game/scene/DataReader.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace splurge {

DataReader::DataReader(const engine::JsonValue* object, std::string file, std::string path)
    : object_(object), file_(std::move(file)), path_(std::move(path)) {
    // Null means that the member was absent and is no error. A value of another type is logged
    // once here and then treated as absent, so the reads that follow keep their defaults without
    // more messages.
    if (object_ && !object_->isObject()) {
        Bad("", "an object");
        object_ = nullptr;
    }
}

std::vector<DataReader> DataReader::Objects(const char* name) const {
    std::vector<DataReader> out;
    const engine::JsonValue* v = Find(name);
    if (!v) return out;
    const engine::JsonArray* a = v->arrayPtr();
    if (!a) {
        Bad(name, "a list of objects");
        return out;
    }
    // An entry that is not an object is logged but still gets a reader, one that is not present,
    // so indices match the list. The second entry of "b" under the path "a." reads as "a.b[1].".
    for (std::size_t i = 0; i < a->size(); ++i)
        out.push_back(DataReader(&(*a)[i], file_, path_ + name + "[" + std::to_string(i) + "]."));
    return out;
}

void DataReader::Number(const char* name, float& out, float min, float max) const {
    const engine::JsonValue* v = Find(name);
    if (!v) return;
    const double d = v->asDouble();
    // The range test is negated so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!v->isNumber() || !(d >= min && d <= max))
        return Bad(name, "a number from " + engine::ToString(min) + " to " + engine::ToString(max));
    out = static_cast<float>(d);
}

void DataReader::Integer(const char* name, int& out, int min, int max) const {
    const engine::JsonValue* v = Find(name);
    if (!v) return;
    if (!v->isInt32() || v->asInt32() < min || v->asInt32() > max)
        return Bad(name, "a whole number from " + engine::ToString(min) + " to " + engine::ToString(max));
    out = v->asInt32();
}

void DataReader::Vector(const char* name, engine::Vector3& out, float limit) const {
    const engine::JsonValue* v = Find(name);
    if (!v) return;
    const engine::JsonArray* a = v->arrayPtr();
    bool ok = a && a->size() == 3;
    // A missing list or a wrong length leaves ok false, so the loop never touches a; the first bad
    // number ends it.
    for (std::size_t i = 0; ok && i < 3; ++i)
        ok = (*a)[i].isNumber() && std::fabs((*a)[i].asDouble()) <= limit;
    if (!ok) return Bad(name, "three numbers within ±" + engine::ToString(limit));
    out = {static_cast<float>((*a)[0].asDouble()), static_cast<float>((*a)[1].asDouble()),
           static_cast<float>((*a)[2].asDouble())};
}

void DataReader::Size(const char* name, engine::Vector3& out, float limit) const {
    // v starts as the current value and stays equal to it when the member is absent or Vector
    // refuses it. A side of 0 passes Vector but is refused here, so {1, 0, 1} changes nothing.
    engine::Vector3 v = out;
    Vector(name, v, limit);
    if (v.x > 0 && v.y > 0 && v.z > 0)
        out = v;
    else
        Bad(name, "three sizes above 0");
}

void DataReader::Layers(const char* name, uint32_t& out) const {
    const engine::JsonValue* v = Find(name);
    if (!v) return;
    const engine::JsonArray* a = v->arrayPtr();
    uint32_t mask = 0;
    bool ok = a != nullptr;
    for (std::size_t i = 0; ok && i < a->size(); ++i) {
        // The range is tested before the shift, because shifting a 32-bit value by 32 or more is
        // undefined. [0, 8] gives 1 | 256 = 257; a repeated layer adds nothing, and an empty list
        // gives 0.
        ok = (*a)[i].isInt32() && (*a)[i].asInt32() >= 0 && (*a)[i].asInt32() < 32;
        if (ok) mask |= 1u << (*a)[i].asInt32();
    }
    if (!ok) return Bad(name, "a list of layers from 0 to 31");
    out = mask;
}

void DataReader::String(const char* name, std::string& out) const {
    const engine::JsonValue* v = Find(name);
    if (!v) return;
    if (!v->isString()) return Bad(name, "a string");
    out = v->asString();
}

void DataReader::Strings(const char* name, std::vector<std::string>& out) const {
    const engine::JsonValue* v = Find(name);
    if (!v) return;
    const engine::JsonArray* a = v->arrayPtr();
    std::vector<std::string> list;
    for (std::size_t i = 0; a && i < a->size(); ++i) {
        if (!(*a)[i].isString()) return Bad(name, "a list of strings");
        list.push_back((*a)[i].asString());
    }
    if (!a) return Bad(name, "a list of strings");
    out = std::move(list);
}

void DataReader::Rows(const char* name, std::vector<std::vector<float>>& out, std::size_t width,
                      float limit) const {
    const engine::JsonValue* v = Find(name);
    if (!v) return;
    const std::string want =
        "a list of rows of " + std::to_string(width) + " numbers within ±" + engine::ToString(limit);
    const engine::JsonArray* a = v->arrayPtr();
    if (!a) return Bad(name, want);
    std::vector<std::vector<float>> rows;
    for (const engine::JsonValue& row : *a) {
        const engine::JsonArray* r = row.arrayPtr();
        if (!r || r->size() != width) return Bad(name, want);
        std::vector<float> numbers;
        for (const engine::JsonValue& n : *r) {
            if (!n.isNumber() || std::fabs(n.asDouble()) > limit) return Bad(name, want);
            numbers.push_back(static_cast<float>(n.asDouble()));
        }
        rows.push_back(std::move(numbers));
    }
    // Moved out only once the whole table has passed, so one bad row leaves the caller's rows
    // untouched.
    out = std::move(rows);
}

const engine::JsonValue* DataReader::Find(const char* name) const {
    return object_ ? object_->asObject().Find(name) : nullptr;
}

void DataReader::Bad(const std::string& name, const std::string& want) const {
    engine::Log::Error(file_ + ": " + path_ + name + " must be " + want + "; the default is kept");
}

}  // namespace splurge
