#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Helpers shared by the fuzz targets.
namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Drops the engine's log lines: a fuzzer feeds bad input by the million, and every one is logged.
void QuietLog();

// Ends the run with `what` on stderr when `condition` does not hold: the input broke a property of
// the code under test, which libFuzzer then reports and keeps as a crash.
void Require(bool condition, const char* what);

// The input cut at NUL bytes into at most `count` parts (the last keeps any further NULs): texts of
// the formats fuzzed here never hold a NUL, so it can separate the files of one input.
std::vector<std::string_view> Parts(std::string_view input, std::size_t count);

// A directory of this process, emptied for every input.
const std::filesystem::path& ScratchDir();
void EmptyScratchDir();

// The whole of a file, or "" when there is none.
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// Valid UTF-8 (no surrogates, no overlong forms, nothing beyond U+10FFFF).
bool IsUtf8(std::string_view text);

}  // namespace fuzz
