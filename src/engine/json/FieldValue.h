#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// Kinds of the fields that a record exposes by name. A Null field (such as an event) has no value:
// it is written to JSON as null and ignored when read back.
enum class FieldKind { Null, Int32, Int64, Float, Double, Bool, String };

const char* FieldKindName(FieldKind kind);  // "null", "int32", "int64", "float", "double", ...

// The current value of a field; the alternative's index is the field's FieldKind.
using FieldValue = std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string>;

inline FieldKind KindOf(const FieldValue& value) {
    return static_cast<FieldKind>(value.index());
}

}  // namespace engine
