/*
 * Rumbles through SDL on the first game controller that supports it or, failing that, the first
 * haptic device that does. Open returns null when neither is found, so an existing object holds
 * exactly one open handle, and Rumble and Stop act on whichever is set. The SDL subsystems started
 * in Open are given back there on finding nothing, otherwise in the destructor.
 */
#include "platform/sdl/SdlVibrator.h"

#include <SDL.h>

namespace platform::sdl {

struct SdlVibrator::Device {
    SDL_GameController* controller = nullptr;
    SDL_Haptic* haptic = nullptr;
    ~Device() {
        if (controller) SDL_GameControllerClose(controller);
        if (haptic) SDL_HapticClose(haptic);
    }
};

std::unique_ptr<SdlVibrator> SdlVibrator::Open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) return nullptr;
    auto device = std::make_unique<Device>();
    for (int i = 0; i < SDL_NumJoysticks() && !device->controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c)) {
            device->controller = c;
            const char* name = SDL_GameControllerName(c);
            return std::unique_ptr<SdlVibrator>(
                new SdlVibrator(std::move(device), std::string("controller ") + (name ? name : "")));
        }
        // A controller that cannot rumble is closed before trying the next.
        if (c) SDL_GameControllerClose(c);
    }
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        // SDL needs the rumble effect initialised before it can be played.
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            device->haptic = h;
            const char* name = SDL_HapticName(i);
            return std::unique_ptr<SdlVibrator>(
                new SdlVibrator(std::move(device), std::string("haptic ") + (name ? name : "")));
        }
        if (h) SDL_HapticClose(h);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    return nullptr;
}

SdlVibrator::SdlVibrator(std::unique_ptr<Device> device, std::string name)
    : device_(std::move(device)), name_(std::move(name)) {}

SdlVibrator::~SdlVibrator() {
    // The handle must close while its subsystem is still running.
    device_.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void SdlVibrator::Rumble(int milliseconds) {
    const auto ms = static_cast<Uint32>(milliseconds);
    // 0xC000 of 0xFFFF is about 0.75, matching the strength used for haptic devices below.
    if (device_->controller) SDL_GameControllerRumble(device_->controller, 0xC000, 0xC000, ms);
    if (device_->haptic) SDL_HapticRumblePlay(device_->haptic, 0.75f, ms);
}

void SdlVibrator::Stop() {
    // A new rumble replaces the running one, so zero strength ends it.
    if (device_->controller) SDL_GameControllerRumble(device_->controller, 0, 0, 0);
    if (device_->haptic) SDL_HapticRumbleStop(device_->haptic);
}

}  // namespace platform::sdl
