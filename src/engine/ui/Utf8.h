#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Code-point access to UTF-8 text. A byte that does not start a valid sequence counts as one
// character (U+FFFD), so every byte string has a well-defined length.
struct Utf8 {
    // The code point at `pos`; advances `pos` past it. `pos` must be below text.size().
    static char32_t Decode(std::string_view text, std::size_t& pos);
    // Number of characters.
    static std::size_t Length(std::string_view text);
    // The first `count` characters (all of the text when it is shorter).
    static std::string_view Prefix(std::string_view text, std::size_t count);
};

}  // namespace engine
