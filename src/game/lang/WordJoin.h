#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace splurge {

// Joins the parts of a phrase (a cost's message, amount and unit) as the language `languageId`
// writes them: Chinese runs them together, other languages put one space between words. No space is added
// next to a space already there, beside an empty part, or before a sign that follows its number
// directly ("%") or closing punctuation.
std::string JoinWords(std::string_view languageId, std::initializer_list<std::string_view> parts);

}  // namespace splurge
