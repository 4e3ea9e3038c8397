#include "engine/json/JsonValue.h"

namespace engine {

const char* JsonKindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
            return "bool";
        case JsonKind::Int32:
            return "int32";
        case JsonKind::Int64:
            return "int64";
        case JsonKind::Double:
            return "double";
        case JsonKind::String:
            return "string";
        case JsonKind::Array:
            return "array";
        case JsonKind::Object:
            return "object";
    }
    return "unknown";
}

JsonObject::const_iterator JsonObject::begin() const {
    return members_.begin();
}
JsonObject::const_iterator JsonObject::end() const {
    return members_.end();
}
const JsonObject::Member& JsonObject::at(std::size_t index) const {
    return members_.at(index);
}
JsonValue& JsonObject::valueAt(std::size_t index) {
    return members_.at(index).second;
}

std::ptrdiff_t JsonObject::IndexOf(std::string_view name) const {
    if (!index_.empty()) {
        auto it = index_.find(name);
        return it == index_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (members_[i].first == name) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

const JsonValue* JsonObject::Find(std::string_view name) const {
    const auto i = IndexOf(name);
    return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].second;
}

JsonValue* JsonObject::Find(std::string_view name) {
    const auto i = IndexOf(name);
    return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].second;
}

JsonValue& JsonObject::Set(std::string name, JsonValue value) {
    const auto i = IndexOf(name);
    if (i >= 0) {
        JsonValue& slot = members_[static_cast<std::size_t>(i)].second;
        slot = std::move(value);
        return slot;
    }
    members_.emplace_back(std::move(name), std::move(value));
    if (!index_.empty()) {
        index_.emplace(members_.back().first, members_.size() - 1);
    } else if (members_.size() >= kIndexThreshold) {
        RebuildIndex();
    }
    return members_.back().second;
}

bool JsonObject::Remove(std::string_view name) {
    const auto i = IndexOf(name);
    if (i < 0) return false;
    members_.erase(members_.begin() + i);
    RebuildIndex();
    return true;
}

void JsonObject::Clear() {
    members_.clear();
    index_.clear();
}

void JsonObject::RebuildIndex() {
    index_.clear();
    if (members_.size() < kIndexThreshold) return;
    index_.reserve(members_.size());
    for (std::size_t i = 0; i < members_.size(); ++i) index_.emplace(members_[i].first, i);
}

bool JsonObject::operator==(const JsonObject& other) const {
    return members_ == other.members_;
}

JsonValue::JsonValue(JsonArray a) : data_(std::move(a)) {}
JsonValue::JsonValue(JsonObject o) : data_(std::move(o)) {}

bool JsonValue::asBool() const {
    const bool* b = std::get_if<bool>(&data_);
    return b && *b;
}

int32_t JsonValue::asInt32() const {
    const int32_t* i = std::get_if<int32_t>(&data_);
    return i ? *i : 0;
}

int64_t JsonValue::asInt64() const {
    if (const int64_t* i = std::get_if<int64_t>(&data_)) return *i;
    return asInt32();
}

double JsonValue::asDouble() const {
    if (const double* d = std::get_if<double>(&data_)) return *d;
    return static_cast<double>(asInt64());
}

const std::string& JsonValue::asString() const {
    static const std::string empty;
    const std::string* s = stringPtr();
    return s ? *s : empty;
}

const JsonArray& JsonValue::asArray() const {
    static const JsonArray empty;
    const JsonArray* a = arrayPtr();
    return a ? *a : empty;
}

const JsonObject& JsonValue::asObject() const {
    static const JsonObject empty;
    const JsonObject* o = objectPtr();
    return o ? *o : empty;
}

bool JsonValue::operator==(const JsonValue& other) const {
    return data_ == other.data_;
}

}  // namespace engine
