#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace splurge {

// One command of a scenario script.
struct ScriptLine {
    int number = 0;
    std::string verb;
    std::vector<std::string> args;
};

// Scenario scripts are a few kilobytes; a larger one is refused rather than read.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;

// The whole script named `fileName` ("-" reads `standardInput` to its end), at most kMaxScriptBytes.
engine::Result<std::string> ReadScript(const std::string& fileName, std::istream& standardInput);

// Splits script text into commands: one a line, `#` starts a comment, arguments with spaces in
// double quotes (\" and \\ inside quotes). Blank lines are skipped. Fails on an unclosed quote,
// with the error "N: unclosed quote" for line N.
engine::Result<std::vector<ScriptLine>> TokenizeScript(const std::string& text);

// Script input for an error message, in single quotes: control characters and bytes that are not
// UTF-8 are written as \xHH, and beyond 200 bytes the text is cut and its size given.
std::string Quoted(std::string_view text);

}  // namespace splurge
