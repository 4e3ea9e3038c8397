#include "platform/sdl/AlsaQuiet.h"

#include <dlfcn.h>

namespace platform::sdl {
namespace {

// ALSA's error handler type (alsa/error.h), declared here so that the build needs no ALSA headers.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                              ...);
using SetErrorHandler = int (*)(ErrorHandler);

extern "C" void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsaErrors() {
    // Kept open for the process: SDL's own dlopen of the same library then shares this handler.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(&DropAlsaError);
}

}  // namespace platform::sdl
