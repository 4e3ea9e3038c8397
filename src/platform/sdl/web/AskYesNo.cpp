#include <emscripten/emscripten.h>

#include "platform/sdl/SdlPlatform.h"

namespace platform::sdl {
namespace {

// SDL's message boxes in the browser have one button; the browser's own question has two (its
// buttons' words are the browser's).
EM_JS(int, splurge_confirm, (const char* text), { return window.confirm(UTF8ToString(text)) ? 1 : 0; });

}  // namespace

bool AskYesNo(const std::string& title, const std::string& message, const std::string&, const std::string&) {
    return splurge_confirm((title + "\n\n" + message).c_str()) != 0;
}

}  // namespace platform::sdl
