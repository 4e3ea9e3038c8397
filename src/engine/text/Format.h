#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Result.h"

namespace engine {

// General number text, as the game prints numbers by default: the shortest text that reads back as
// the same value, plain decimal for decimal exponents -4 to 14 ("0.0001", "123.5"), scientific
// otherwise ("1E-05", "1.5E-07", "1E+15"); negative zero is "-0"; "NaN", "Infinity", "-Infinity".
std::string ToString(int32_t value);
std::string ToString(int64_t value);
std::string ToString(float value);  // from the float's own shortest digits: 0.8f gives "0.8"
std::string ToString(double value);

// Custom numeric patterns: '#'* '0'* for the integer part, optionally '.' then '0'* '#'* for the
// decimals ("00", "0.##", "0.0", "0.", "#.00"). A '0' is a digit always shown, a '#' one shown
// when significant. The exact binary value is rounded half away from zero (0.1f x 655363, exactly
// 65536.3046875, gives "65536.3" with "0.##"); no
// grouping; a result of zero carries no sign. An empty pattern is the general text; any other
// pattern is a failure.
Result<std::string> FormatNumber(int32_t value, std::string_view pattern);
Result<std::string> FormatNumber(int64_t value, std::string_view pattern);
Result<std::string> FormatNumber(float value, std::string_view pattern);
Result<std::string> FormatNumber(double value, std::string_view pattern);

// The same, for patterns written in code: an unsupported pattern is logged as an error and the
// general text is returned.
std::string ToString(int32_t value, std::string_view pattern);
std::string ToString(float value, std::string_view pattern);
std::string ToString(double value, std::string_view pattern);

// An argument of composite formatting; strings are viewed, not copied.
using FormatArg = std::variant<int32_t, int64_t, float, double, std::string_view>;

// Composite formatting: "{N}" is replaced by argument N in its general text, "{N:pattern}" by the
// argument formatted with a numeric pattern (ignored for strings); "{{" and "}}" are literal
// braces. A malformed format or an index without an argument is a failure.
Result<std::string> Format(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
requires((std::is_constructible_v<FormatArg, const Args&> &&
          !std::is_same_v<Args, bool>)&&...) Result<std::string> Format(std::string_view format,
                                                                        const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

}  // namespace engine
