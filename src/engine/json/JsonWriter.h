#pragma once

#include <string>

#include "engine/json/JsonValue.h"

namespace engine {

// Compact JSON text in the stored format: no white space between tokens; in strings and member
// names printable ASCII stays as it is except '"' and '\' (escaped with a backslash), backspace, tab,
// line feed, form feed and carriage return use their two-character escapes, and every other
// character is "\u" with four upper-case hex digits per UTF-16 unit (invalid UTF-8 bytes become
// \uFFFD). Integers are plain digits; doubles are their general text with ".0" added when it has
// neither a decimal point nor an exponent. A non-finite double is written as null and logged.
std::string ToJson(const JsonValue& value);
std::string ToJson(const JsonObject& object);

}  // namespace engine
