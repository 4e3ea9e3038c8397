#pragma once

#include <string_view>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"

namespace engine {

// Deepest nesting of arrays and objects that the reader accepts.
inline constexpr int kMaxJsonDepth = 512;

// Reads one JSON text (RFC 8259; a UTF-8 byte-order mark is skipped). Integers that fit 32 bits
// become Int32, larger ones Int64, those beyond 64 bits a Double. Invalid text, invalid UTF-8,
// numbers beyond the double range and nesting deeper than kMaxJsonDepth are failures.
Result<JsonValue> ParseJson(std::string_view text);

}  // namespace engine
