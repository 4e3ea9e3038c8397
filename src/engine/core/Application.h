#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Event.h"

namespace engine {

// Facts about the running application and the few requests it can make of its host.
class Application : public CurrentInstance<Application> {
public:
    // Platform name as the visibility rules compare it: "LinuxPlayer", "Headless", ...
    const std::string& platform() const { return platform_; }
    void SetPlatform(std::string p) { platform_ = std::move(p); }

    // The per-user writable data directory.
    const std::string& dataDir() const { return dataDir_; }
    void SetDataDir(std::string dir) { dataDir_ = std::move(dir); }

    // The version this program was built as; the default of version().
    static const char* BuildVersion();
    const std::string& version() const { return version_; }
    void SetVersion(std::string v) { version_ = std::move(v); }

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Opens an http or https address in the user's browser, without a shell: the opener runs as a
    // child process that gets the address as its one argument. Anything else is refused (false).
    bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    // Replaces how addresses are opened (headless runs record them instead).
    void SetUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    std::string platform_ = "LinuxPlayer";
    std::string dataDir_;
    std::string version_ = BuildVersion();
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
    std::function<bool(const std::string&)> opener_;
    std::vector<std::string> openedUrls_;
};

// Size of the screen (or window) in pixels.
class Screen : public CurrentInstance<Screen> {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    // Raises onSizeChanged when the size is new.
    void SetSize(int w, int h) {
        if (w == width_ && h == height_) return;
        width_ = w;
        height_ = h;
        onSizeChanged.Raise();
    }
    // A window that was resized, or a screen that turned.
    Event<> onSizeChanged;

    // Whether the window fills the screen; the platform follows onFullScreenChanged.
    bool fullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on) {
        if (on == fullScreen_) return;
        fullScreen_ = on;
        onFullScreenChanged.Raise();
    }
    Event<> onFullScreenChanged;

private:
    bool fullScreen_ = false;
    int width_ = 1920;
    int height_ = 1080;
    float dpi_ = 96;
};

}  // namespace engine
