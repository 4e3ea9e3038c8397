/*
 * Builds the input that asset and audio tests feed to the engine, so that no binary files need to
 * be kept beside them. Pcm16 and Float32 turn samples into raw bytes, Wav wraps such bytes in a
 * header, and Png encodes pixels in memory. The results go straight to a decoder or through
 * TempDir::Write to disk.
 */
#pragma once

#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace engine::testing {

using Bytes = std::vector<std::uint8_t>;

// A fresh directory under the system temp dir, removed with the fixture.
class TempDir {
public:
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for several directories within one process.
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("splurge-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    // The error_code overload reports a failed removal through ec instead of throwing, which a
    // destructor must not do.
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

    // Creates missing parent directories first, since opening a file does not. The temporary
    // stream is closed when the statement ends, so the bytes can be read back as soon as this
    // returns.
    void Write(const std::string& relative, const Bytes& bytes) const {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    void Write(const std::string& relative, const std::string& text) const {
        Write(relative, Bytes(text.begin(), text.end()));
    }

private:
    std::filesystem::path path_;
};

using testsupport::LogCapture;

// The pixels must hold w * h * components bytes, rows packed without gaps and top row first. The
// encoder hands its output to the callback, which appends, so the result is right however many
// pieces arrive.
inline Bytes Png(int w, int h, int components, const std::vector<std::uint8_t>& pixels) {
    Bytes out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* o = static_cast<Bytes*>(context);
            o->insert(o->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &out, w, h, components, pixels.data(), w * components);
    return out;
}

// A WAV file: `format` 1 = integer PCM, 3 = float; `data` holds the raw sample bytes.
inline Bytes Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                 const Bytes& data) {
    Bytes out;
    // WAV numbers are little-endian, so the low byte goes first whatever the machine's own order.
    auto u16 = [&](std::uint16_t v) { out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); };
    auto u32 = [&](std::uint32_t v) {
        out.insert(out.end(),
                   {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the fmt chunk and 8 for the data
    // chunk's header make 36, plus the samples.
    u32(static_cast<std::uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    // Bytes per second, then bytes per frame below: 44100 Hz stereo at 32 bits gives 352800 and 8.
    u32(rate * channels * bits / 8);
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(bits);
    tag("data");
    u32(static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Low byte first: 16384 is 0x4000 and becomes 00 40.
inline Bytes Pcm16(const std::vector<std::int16_t>& samples) {
    Bytes out;
    for (std::int16_t s : samples)
        out.insert(out.end(), {std::uint8_t(s), std::uint8_t(std::uint16_t(s) >> 8)});
    return out;
}

inline Bytes Float32(const std::vector<float>& samples) {
    Bytes out(samples.size() * 4);
    std::memcpy(out.data(), samples.data(), out.size());
    return out;
}

}  // namespace engine::testing
