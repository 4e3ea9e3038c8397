#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"

namespace splurge {

// The value at a dotted path of a dump line ("shoot.bulletCount", "tips.0"); null when absent.
const engine::JsonValue* FindInDump(const engine::JsonObject& dump, const std::string& path);

// Compares a dump value with an expectation written in a script: the text read as JSON, or as a
// plain string when it is not JSON. Numbers compare by value (within 1e-6), so 1 matches 1.0.
bool MatchesExpectation(const engine::JsonValue* actual, const std::string& expected);

// True when `actual` is an array with an element matching `expected`, or a string containing it.
bool HasExpectation(const engine::JsonValue* actual, const std::string& expected);

// The first string inside `actual` (itself, or any element or member at any depth) that holds a
// Chinese character (CJK ideographs and punctuation, full-width forms); "" when none does.
std::string FirstChineseText(const engine::JsonValue* actual);

}  // namespace splurge
