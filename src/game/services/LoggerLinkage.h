#pragma once

#include <string>

namespace splurge::Korvane {

// How the analytics library is reached: on the desktop a shared library opened by name, in the
// browser the library linked into the program. Null when it cannot be had, with the reason in `why`.
void* OpenLoggerLibrary(const std::string& name, std::string& why);
// The library's C function `symbol` ("logger_onEvent"), or null.
void* FindLoggerFunction(void* library, const std::string& symbol);

}  // namespace splurge::Korvane
