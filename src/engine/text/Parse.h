#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// Number and boolean parsers for typed and stored text. Surrounding white space (tab, line feed,
// vertical tab, form feed, carriage return, space) is allowed; anything else that does not fit the
// form is a failure, and the caller picks the default.

// Optional sign and decimal digits, within the 32-bit range.
Result<int32_t> ParseInt(std::string_view text);

// Optional sign, digits with an optional decimal point (at least one digit), optional exponent
// ("e" or "E", optional sign, digits); or "NaN" / "Infinity" in any letter case, "Infinity" with an
// optional sign. Values beyond the range give an infinity, values below it a zero.
Result<float> ParseFloat(std::string_view text);
Result<double> ParseDouble(std::string_view text);

// "true" or "false" in any letter case.
Result<bool> ParseBool(std::string_view text);

}  // namespace engine
