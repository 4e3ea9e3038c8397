#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` made fit for one line of a message: control characters and bytes that are not part of a
// well-formed UTF-8 character are written as \xHH, and a text longer than `maxBytes` is cut at a
// character boundary and ends in "...".
std::string Excerpt(std::string_view text, std::size_t maxBytes = 200);

}  // namespace engine
