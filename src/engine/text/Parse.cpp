/*
 * Reads integers, reals and booleans from text without using the locale, ignoring white space at
 * either end. Each parser trims, strips any sign itself where one is allowed, and then requires
 * the whole remainder to match. Numbers are converted by std::from_chars, with ScanReal checking
 * the form of reals beforehand. Integers out of range are failures, whereas reals out of range
 * become infinity or zero.
 */
#include "engine/text/Parse.h"

#include <charconv>
#include <limits>
#include <string>

namespace engine {
namespace {

// The range from '\t' to '\r' also takes in line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

// Only `a` is folded, and only its ASCII letters, so `b` must be given in lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

std::string NotA(std::string_view what, std::string_view text) {
    return "not " + std::string(what) + ": \"" + std::string(text) + "\"";
}

// Checks the decimal form of an unsigned real and tells whether its magnitude is at least 1, which
// decides between infinity and zero when the value is out of range.
bool ScanReal(std::string_view s, bool& atLeastOne) {
    std::size_t i = 0;
    // The minimum stands for "no non-zero digit yet" and remains for a zero value. "250" gives 2
    // and "0.05" gives -2.
    long firstPower = std::numeric_limits<long>::min();  // power of ten of the first non-zero digit
    while (i < s.size() && IsDigit(s[i])) ++i;
    const std::size_t intDigits = i;
    for (std::size_t k = 0; k < intDigits; ++k)
        if (s[k] != '0') {
            firstPower = static_cast<long>(intDigits - k - 1);
            break;
        }
    std::size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            ++fracDigits;
            if (firstPower == std::numeric_limits<long>::min() && s[i] != '0')
                firstPower = -static_cast<long>(fracDigits);
        }
    }
    // Digits on one side of the point are enough, so "5." and ".5" pass but "." does not.
    if (intDigits + fracDigits == 0) return false;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        if (i == s.size() || !IsDigit(s[i])) return false;
        // Digits beyond the cap are still consumed, so a very long exponent remains well formed.
        for (; i < s.size() && IsDigit(s[i]); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');
        if (negative) exponent = -exponent;
    }
    // For "0.001e5" the sum is -3 + 5 = 2, so the magnitude is at least 1.
    atLeastOne = firstPower != std::numeric_limits<long>::min() && firstPower + exponent >= 0;
    return i == s.size();
}

// The sign is taken off first because std::from_chars refuses a leading plus and ScanReal expects
// none. A second sign, as in "+-5", therefore fails.
template <class T>
Result<T> ParseReal(std::string_view text, std::string_view what) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (EqualsIgnoreCase(s, "nan")) return std::numeric_limits<T>::quiet_NaN();
    T value{};
    bool atLeastOne = false;
    if (EqualsIgnoreCase(s, "infinity")) {
        value = std::numeric_limits<T>::infinity();
    } else if (!ScanReal(s, atLeastOne)) {
        return Result<T>::Failure(NotA(what, text));
    } else {
        const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
        // std::from_chars leaves the value untouched when out of range, so the result is chosen
        // here: "1e400" becomes infinity and "1e-400" zero.
        if (r.ec == std::errc::result_out_of_range) {
            value = atLeastOne ? std::numeric_limits<T>::infinity() : T(0);
        } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
            return Result<T>::Failure(NotA(what, text));
        }
    }
    // Negating at the end also covers infinity and zero, so "-0" gives negative zero.
    return negative ? -value : value;
}

}  // namespace

Result<int32_t> ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !IsDigit(s.front())) return Result<int32_t>::Failure(NotA("an integer", text));
    uint64_t magnitude = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    // The negative side reaches one further: 2147483648 is allowed after a minus, 2147483647
    // otherwise.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    // Checked before the range, as std::from_chars moves past all the digits even on overflow. A
    // long number with a trailing letter is thus reported as not an integer.
    if (r.ptr != s.data() + s.size()) return Result<int32_t>::Failure(NotA("an integer", text));
    if (r.ec != std::errc() || magnitude > limit)
        return Result<int32_t>::Failure("integer out of the 32-bit range: \"" + std::string(text) + "\"");
    // Negated in 64 bits, so that -2147483648 is reached without overflow.
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                         : static_cast<int64_t>(magnitude));
}

Result<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text, "a number");
}
Result<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text, "a number");
}

// Accepts just the two words, in any letter case; "1" and "0" are failures.
Result<bool> ParseBool(std::string_view text) {
    const std::string_view s = Trim(text);
    if (EqualsIgnoreCase(s, "true")) return true;
    if (EqualsIgnoreCase(s, "false")) return false;
    return Result<bool>::Failure(NotA("a boolean", text));
}

}  // namespace engine
