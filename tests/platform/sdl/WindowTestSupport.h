#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Rect.h"
#include "platform/sdl/SdlPlatform.h"

namespace splurge::testing {

// The window's tests need a display: CI runs them on a virtual display (scripts/with-xvfb.sh); without one
// they are skipped.
inline std::unique_ptr<platform::sdl::SdlPlatform> OpenPlatformOrNull(
    platform::sdl::PlatformOptions options = {}) {
    auto p = platform::sdl::SdlPlatform::Open(options);
    if (!p) {
        std::fprintf(stderr, "cannot open the platform: %s\n", p.error().c_str());
        return nullptr;
    }
    return std::move(*p);
}

inline bool HaveDisplay() {
    static const bool have = OpenPlatformOrNull() != nullptr;
    return have;
}

// An engine on `dataDir` whose screen has the platform's window's size.
inline engine::EngineConfig WindowEngineConfig(const platform::sdl::SdlPlatform& platform,
                                               const std::string& dataDir) {
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.screenWidth = platform.width();
    config.screenHeight = platform.height();
    return config;
}

#define SPLURGE_SKIP_WITHOUT_DISPLAY() \
    if (!::splurge::testing::HaveDisplay()) GTEST_SKIP() << "no display to open a window on"

// Standard output of the calls made while it lives, as the dump lines of a run go there.
class StdoutCapture {
public:
    explicit StdoutCapture(std::filesystem::path file) : file_(std::move(file)) {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int fd = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
    ~StdoutCapture() { Stop(); }
    std::string Stop() {
        if (saved_ >= 0) {
            std::fflush(stdout);
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
            saved_ = -1;
        }
        auto text = engine::ReadWholeFile(file_.string());
        return text ? *text : std::string();
    }

private:
    std::filesystem::path file_;
    int saved_ = -1;
};

// With SPLURGE_TEST_SHOTS set to a directory, the tests leave their screenshots there to be looked at.
inline void KeepShot(const std::filesystem::path& shot, const std::string& name) {
    const char* dir = std::getenv("SPLURGE_TEST_SHOTS");
    if (!dir || !*dir) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::copy_file(shot, std::filesystem::path(dir) / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
}

inline std::shared_ptr<engine::Texture2D> ReadPng(const std::filesystem::path& path) {
    auto bytes = engine::ReadWholeFile(path.string());
    if (!bytes) return nullptr;
    auto t = engine::Texture2D::FromImage(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    return t ? std::make_shared<engine::Texture2D>(std::move(*t)) : nullptr;
}

// How many pixels of the picture differ between two pictures inside `area` (screen pixels,
// origin bottom-left, as UI rectangles are), by more than a little in any channel.
inline int DifferingPixels(const engine::Texture2D& a, const engine::Texture2D& b, engine::Rect area) {
    int n = 0;
    const int x0 = std::max(0, static_cast<int>(area.xMin())),
              x1 = std::min(a.width(), static_cast<int>(area.xMax()));
    const int y0 = std::max(0, static_cast<int>(area.yMin())),
              y1 = std::min(a.height(), static_cast<int>(area.yMax()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = (static_cast<std::size_t>(a.height() - 1 - y) * a.width() + x) * 4;
            for (int c = 0; c < 3; ++c)
                if (std::abs(a.pixels()[i + c] - b.pixels()[i + c]) > 24) {
                    ++n;
                    break;
                }
        }
    return n;
}

// Distinct colours in the picture, counted up to `limit`.
inline int DistinctColours(const engine::Texture2D& t, int limit = 64) {
    std::vector<std::uint32_t> seen;
    const auto& p = t.pixels();
    for (std::size_t i = 0; i + 3 < p.size() && static_cast<int>(seen.size()) < limit; i += 4 * 97) {
        const std::uint32_t c = p[i] | p[i + 1] << 8 | p[i + 2] << 16;
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    return static_cast<int>(seen.size());
}

}  // namespace splurge::testing
