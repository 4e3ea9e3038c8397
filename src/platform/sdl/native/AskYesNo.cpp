/*
 * Asks a yes/no question in SDL's modal message box, with the caller's words on its two buttons.
 */
#include <SDL.h>

#include "platform/sdl/SdlPlatform.h"

namespace platform::sdl {

bool AskYesNo(const std::string& title, const std::string& message, const std::string& yes,
              const std::string& no) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
    };
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,
                                  SDL_GL_GetCurrentWindow(),
                                  title.c_str(),
                                  message.c_str(),
                                  2,
                                  buttons,
                                  nullptr};
    int pressed = 0;
    // The ids are 0 for no and 1 for yes, so Escape or a failed call counts as no.
    return SDL_ShowMessageBox(&data, &pressed) == 0 && pressed == 1;
}

}  // namespace platform::sdl
