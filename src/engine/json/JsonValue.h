#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The kinds of a JSON value. Integers keep their width: 32-bit and 64-bit integers and doubles are
// three distinct kinds.
enum class JsonKind { Null, Bool, Int32, Int64, Double, String, Array, Object };

const char* JsonKindName(JsonKind kind);  // "null", "bool", "int32", "int64", "double", ...

class JsonValue;
using JsonArray = std::vector<JsonValue>;

// A JSON object whose members keep the order in which their names were first inserted. Setting an
// existing member replaces its value in place. Large objects keep a name index, so that lookups stay
// fast for objects with hundreds of members.
class JsonObject {
public:
    using Member = std::pair<std::string, JsonValue>;
    using const_iterator = std::vector<Member>::const_iterator;

    std::size_t size() const;
    bool empty() const;
    const_iterator begin() const;
    const_iterator end() const;
    const Member& at(std::size_t index) const;
    JsonValue& valueAt(std::size_t index);

    const JsonValue* Find(std::string_view name) const;
    JsonValue* Find(std::string_view name);
    bool Contains(std::string_view name) const { return IndexOf(name) >= 0; }

    // Replaces the value of member `name`, or appends the member when there is none; returns the
    // stored value.
    JsonValue& Set(std::string name, JsonValue value);
    // Removes member `name`; false when there was none.
    bool Remove(std::string_view name);
    void Clear();

    // Equal when both hold equal members in the same order.
    bool operator==(const JsonObject& other) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static constexpr std::size_t kIndexThreshold = 16;

    std::ptrdiff_t IndexOf(std::string_view name) const;
    void RebuildIndex();

    std::vector<Member> members_;
    // Name → position in members_; kept only while the object has kIndexThreshold members or more.
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

// A dynamic JSON value: null, bool, 32-bit integer, 64-bit integer, double, string (UTF-8), array or
// object. The readers below answer the kind's zero value (false, 0, empty) for a value of another
// kind, so that reading unchecked data never fails; the *Ptr accessors give null for another kind.
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : data_(b) {}
    JsonValue(int32_t i) : data_(i) {}
    JsonValue(int64_t i) : data_(i) {}
    JsonValue(double d) : data_(d) {}
    JsonValue(const char* s) : data_(std::string(s)) {}
    JsonValue(std::string s) : data_(std::move(s)) {}
    JsonValue(std::string_view s) : data_(std::string(s)) {}
    JsonValue(JsonArray a);
    JsonValue(JsonObject o);
    // Keeps pointers from silently becoming booleans.
    JsonValue(const void*) = delete;

    JsonKind kind() const { return static_cast<JsonKind>(data_.index()); }
    bool isNull() const { return kind() == JsonKind::Null; }
    bool isBool() const { return kind() == JsonKind::Bool; }
    bool isInt32() const { return kind() == JsonKind::Int32; }
    bool isInt64() const { return kind() == JsonKind::Int64; }
    bool isDouble() const { return kind() == JsonKind::Double; }
    bool isNumber() const { return isInt32() || isInt64() || isDouble(); }
    bool isString() const { return kind() == JsonKind::String; }
    bool isArray() const { return kind() == JsonKind::Array; }
    bool isObject() const { return kind() == JsonKind::Object; }

    bool asBool() const;
    int32_t asInt32() const;  // Int32 only
    int64_t asInt64() const;  // Int32 or Int64
    double asDouble() const;  // any number
    const std::string& asString() const;
    const JsonArray& asArray() const;
    const JsonObject& asObject() const;

    const std::string* stringPtr() const { return std::get_if<std::string>(&data_); }
    const JsonArray* arrayPtr() const { return std::get_if<JsonArray>(&data_); }
    JsonArray* arrayPtr() { return std::get_if<JsonArray>(&data_); }
    const JsonObject* objectPtr() const { return std::get_if<JsonObject>(&data_); }
    JsonObject* objectPtr() { return std::get_if<JsonObject>(&data_); }

    // Equal when of the same kind with equal contents: 1 (Int32) differs from 1 (Int64) and 1.0.
    bool operator==(const JsonValue& other) const;

private:
    std::variant<std::nullptr_t, bool, int32_t, int64_t, double, std::string, JsonArray, JsonObject> data_;
};

// Defined here, where a member's type is complete.
inline std::size_t JsonObject::size() const {
    return members_.size();
}
inline bool JsonObject::empty() const {
    return members_.empty();
}

}  // namespace engine
