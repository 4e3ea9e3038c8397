/*
 * Common ground for the fuzz targets: silencing the log, aborting on a broken property, cutting
 * one input into several texts, files in a scratch directory and a strict UTF-8 check. The
 * directory is made by the first call that needs it and keeps its path for the life of the
 * process, so targets empty it between inputs.
 */
#include "FuzzSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace fuzz {

void QuietLog() {
    engine::Log::SetSink([](engine::LogType, const std::string&) {});
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", what);
    std::abort();
}

std::vector<std::string_view> Parts(std::string_view input, std::size_t count) {
    std::vector<std::string_view> parts;
    // Stops after count - 1 cuts: "a\0b\0c" with a count of 2 gives "a" and "b\0c". Fewer NULs
    // give fewer parts, but there is at least one, even for empty input. The parts are views and
    // need the input's bytes to stay alive.
    while (parts.size() + 1 < count) {
        const std::size_t nul = input.find('\0');
        if (nul == std::string_view::npos) break;
        parts.push_back(input.substr(0, nul));
        input.remove_prefix(nul + 1);
    }
    parts.push_back(input);
    return parts;
}

const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "splurge-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so from here on the pattern holds the real path.
        if (!::mkdtemp(pattern.data())) {
            std::perror("fuzz: mkdtemp");
            std::abort();
        }
        // Removed when the fuzzer ends normally; a crash leaves it for the crash's analysis.
        static const std::string removeAtExit = pattern;
        // atexit takes a plain function, so the lambda cannot capture and reads a static instead.
        // That static is built before the handler is registered, so it is still alive when the
        // handler runs.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

void EmptyScratchDir() {
    std::error_code ec;
    // Only the entries go; the directory stays, since ScratchDir keeps returning the same path.
    for (const auto& entry : std::filesystem::directory_iterator(ScratchDir(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t n;
        std::uint32_t cp;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            n = 2, cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            n = 3, cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            n = 4, cp = b & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes would be
        // read.
        if (i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Indexed by sequence length: the smallest code point that needs that many bytes. C0 AF
        // decodes to 0x2F, below 0x80, and is refused as overlong; ED A0 80 gives 0xD800, a
        // surrogate.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

}  // namespace fuzz
