#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` made fit for one line of a message: control characters (C0 and C1) and bytes that are not
// part of a well-formed UTF-8 character are written as \xHH, and a text longer than `maxBytes` is
// cut at a character boundary and ends in "...".
std::string Excerpt(std::string_view text, std::size_t maxBytes = 200);

// The whole of `text`, escaped as Excerpt does: a text from outside (a document, a file name, typed
// text, a script line) made safe for one line of a log or a message.
inline std::string Escaped(std::string_view text) {
    return Excerpt(text, std::string_view::npos);
}

}  // namespace engine
