#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace splurge {

// One command of a scenario script.
struct ScriptLine {
    int number = 0;
    std::string verb;
    std::vector<std::string> args;
};

// Splits script text into commands: one a line, `#` starts a comment, arguments with spaces in
// double quotes (\" and \\ inside quotes). Blank lines are skipped. Fails on an unclosed quote,
// with the error "N: unclosed quote" for line N.
engine::Result<std::vector<ScriptLine>> TokenizeScript(const std::string& text);

}  // namespace splurge
