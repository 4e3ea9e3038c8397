/*
 * Builds a phrase part by part, choosing each separator from the last character so far and the
 * first of the next part.
 */
#include "game/lang/WordJoin.h"

namespace splurge {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t';
}

bool TakesNoSpaceBefore(char c) {
    return std::string_view("%,.;:!?)").find(c) != std::string_view::npos;
}

}  // namespace

std::string JoinWords(std::string_view languageId, std::initializer_list<std::string_view> parts) {
    const bool spaced = languageId != "cn";
    std::string text;
    for (std::string_view part : parts) {
        if (part.empty()) continue;
        // For "en", the parts "pay", "5" and "%" give "pay 5%"; for "cn" they give "pay5%".
        if (spaced && !text.empty() && !IsSpace(text.back()) && !IsSpace(part.front()) &&
            !TakesNoSpaceBefore(part.front()))
            text += ' ';
        text += part;
    }
    return text;
}

}  // namespace splurge
