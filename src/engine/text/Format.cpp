/*
 * Turns numbers into text from one shared form: sign, decimal digits and exponent. General text
 * for floating-point values uses the shortest round-trip digits, while patterned text uses the
 * exact digits, so that rounding happens once. Both sets come from std::to_chars, which ignores
 * the locale. Composite formatting scans its template once, left to right, and sends each number
 * to the same routines. Failures travel back as Result values; the ToString overloads that take a
 * pattern log them and fall back to general text.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A finite number as decimal digits: value = ±d1.d2d3... × 10^exponent (zero is "0", exponent 0).
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The digits of a mantissa without its point ("1.250" → "1250", or "125" without trailing zeros; at
// least one digit), gathered on the stack so that the string is made once at its final length.
std::string Mantissa(std::string_view mantissa, bool trimZeros) {
    // Large enough for the longest caller: ExactDigits<double> yields 768 digits, one before the
    // point and 767 after it.
    char digits[800];
    std::size_t n = 0;
    for (char c : mantissa)
        if (c != '.' && n < sizeof digits) digits[n++] = c;
    // One digit is kept, so that zero stays "0" rather than becoming empty.
    if (trimZeros)
        while (n > 1 && digits[n - 1] == '0') --n;
    return std::string(digits, n);
}

// Shortest round-trip digits of a float or double, read from std::to_chars' scientific form.
template <class T>
Digits ShortestDigits(T value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    Digits d;
    // The sign is read from the text, not by comparing with 0, so negative zero keeps its minus.
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    d.digits = Mantissa(text.substr(0, e), false);
    // std::from_chars accepts a minus but no plus, so a '+' is stepped over: "e+15" is read from
    // "15", "e-05" from "-05".
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), d.exponent);
    return d;
}

// Every decimal digit of the exact binary value (a float needs at most 112 significant digits, a
// double 767), so that a pattern rounds the value itself rather than its shortest text once more.
template <class T>
Digits ExactDigits(T value) {
    constexpr int kPrecision = std::is_same_v<T, float> ? 112 : 767;
    // The 16 spare characters hold the sign, the first digit, the point and the exponent, such as
    // "e-308".
    char buf[kPrecision + 16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, kPrecision);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    Digits d;
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    d.digits = Mantissa(text.substr(0, e), true);
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), d.exponent);
    return d;
}

// The digits of an integer, with trailing zeros kept: 1200 gives "1200" and exponent 3. The sign
// is cut from the text instead of negating the value, since negating the smallest int64_t would
// overflow.
Digits IntegerDigits(int64_t value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    Digits d;
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    d.digits = text;
    d.exponent = static_cast<int>(d.digits.size()) - 1;
    return d;
}

// Lays out the shortest digits as plain or scientific text. NaN and the infinities are answered
// first, because ShortestDigits expects a mantissa and an exponent.
template <class T>
std::string GeneralText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const Digits d = ShortestDigits(value);
    std::string out = d.negative ? "-" : "";
    const int x = d.exponent;
    const int n = static_cast<int>(d.digits.size());
    if (x > -5 && x < 15) {
        // Three plain layouts, by where the point falls. 0.05 (digits "5", exponent -2) takes one
        // zero after "0."; 1500 (digits "15", exponent 3) is padded with two zeros; 123.5 (digits
        // "1235", exponent 2) is split after three digits.
        if (x < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-x - 1), '0');
            out += d.digits;
        } else if (n <= x + 1) {
            out += d.digits;
            out.append(static_cast<std::size_t>(x + 1 - n), '0');
        } else {
            out.append(d.digits, 0, static_cast<std::size_t>(x + 1));
            out += '.';
            out.append(d.digits, static_cast<std::size_t>(x + 1));
        }
        return out;
    }
    out += d.digits[0];
    if (n > 1) {
        out += '.';
        out.append(d.digits, 1);
    }
    out += x < 0 ? "E-" : "E+";
    const int ax = x < 0 ? -x : x;
    // The exponent has at least two digits: "1E-05", but "1E+100".
    if (ax < 10) out += '0';
    out += std::to_string(ax);
    return out;
}

// Digit counts read from a pattern, with minFrac never above maxFrac: "0.0##" gives 1, 1 and 3,
// and "#.00" gives 0, 2 and 2.
struct NumberPattern {
    int minInt = 0;
    int minFrac = 0;
    int maxFrac = 0;
};

// Reads the pattern in one pass and returns nothing unless every character fits the grammar. A '0'
// after a decimal '#', as in "0.#0", is left over and so refused, as is a grouping comma.
std::optional<NumberPattern> ParsePattern(std::string_view p) {
    NumberPattern np;
    // Leading '#' signs are accepted but add no digits, since significant integer digits are shown
    // anyway.
    const std::size_t hashes = p.find_first_not_of('#');
    std::size_t i = hashes == std::string_view::npos ? p.size() : hashes;
    bool anyPlaceholder = i > 0;
    for (; i < p.size() && p[i] == '0'; ++i) ++np.minInt;
    if (i < p.size() && p[i] == '.') {
        for (++i; i < p.size() && p[i] == '0'; ++i) ++np.minFrac;
        np.maxFrac = np.minFrac;
        for (; i < p.size() && p[i] == '#'; ++i) ++np.maxFrac;
        anyPlaceholder = anyPlaceholder || np.maxFrac > 0;
    }
    // A lone "." is refused because it asks for no digit at all, while "0." passes on its integer
    // zero.
    if (i != p.size() || (!anyPlaceholder && np.minInt == 0)) return std::nullopt;
    return np;
}

// Fixed-point text of `d` with at most maxFrac decimals (rounded half away from zero: the digits are
// exact, so the first dropped digit alone decides),
// at least minInt integer digits and minFrac decimals.
std::string ApplyPattern(const Digits& d, const NumberPattern& p) {
    // A value below 1 has no integer slots: 0.05 has exponent -2, so `fixed` then holds decimals
    // only.
    const int intLen = d.exponent + 1 > 0 ? d.exponent + 1 : 0;
    std::string fixed(static_cast<std::size_t>(intLen + p.maxFrac), '0');
    bool roundUp = false;
    for (std::size_t i = 0; i < d.digits.size(); ++i) {
        // Digit i stands for 10^(exponent - i); its slot counts from the left of `fixed`.
        const long slot = intLen - 1 - (d.exponent - static_cast<long>(i));
        if (slot < static_cast<long>(fixed.size())) {
            fixed[static_cast<std::size_t>(slot)] = d.digits[i];
        } else {
            // Only a digit in the very first dropped place can round up. For 0.008 with "0.0" the
            // 8 has slot 2 while `fixed` has size 1, so the first dropped place holds a zero and
            // the result is "0.0".
            roundUp = slot == static_cast<long>(fixed.size()) && d.digits[i] >= '5';
            break;
        }
    }
    int intDigits = intLen;
    if (roundUp) {
        // Carries leftwards through the nines. 9.99 with "0.0" fills "99", which becomes "00" and
        // then "100" with two integer digits, giving "10.0". An empty `fixed` (0.96 with "0")
        // takes the same path and becomes "1".
        std::size_t i = fixed.size();
        while (i > 0 && fixed[i - 1] == '9') fixed[--i] = '0';
        if (i == 0) {
            fixed.insert(fixed.begin(), '1');
            ++intDigits;
        } else {
            ++fixed[i - 1];
        }
    }
    std::string intPart = fixed.substr(0, static_cast<std::size_t>(intDigits));
    std::string fracPart = fixed.substr(static_cast<std::size_t>(intDigits));
    // For an all-zero part the search returns npos, which std::min turns into the full length, so
    // the whole part is erased. Padding to minInt then restores what the pattern wants: zero is
    // "0.00" with "0.00" but ".00" with "#.00".
    intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
    if (static_cast<int>(intPart.size()) < p.minInt)
        intPart.insert(0, static_cast<std::size_t>(p.minInt) - intPart.size(), '0');
    while (static_cast<int>(fracPart.size()) > p.minFrac && fracPart.back() == '0') fracPart.pop_back();

    // Tested on the rounded text, not on the value: -0.04 with "0.0" rounds to "0.0" and loses its
    // sign.
    const bool zero = (intPart + fracPart).find_first_not_of('0') == std::string::npos;
    std::string out = d.negative && !zero ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) out += '.' + fracPart;
    return out;
}

template <class T>
Result<std::string> FormatFloating(T value, std::string_view pattern) {
    // NaN and the infinities have no digits to place, so they take the general text whatever the
    // pattern is.
    if (pattern.empty() || !std::isfinite(value)) return GeneralText(value);
    const auto p = ParsePattern(pattern);
    if (!p)
        return Result<std::string>::Failure("unsupported number pattern \"" + std::string(pattern) + "\"");
    return ApplyPattern(ExactDigits(value), *p);
}

// Takes the value in its own type, so the fallback picks the matching ToString: a float falls back
// to its own shortest digits, not those of the widened double.
template <class T>
std::string OrGeneral(Result<std::string> r, T value) {
    if (r) return std::move(r).value();
    Log::Error(r.error());
    return ToString(value);
}

// Positions count from zero. Placeholder errors give the opening brace, not the character where
// scanning stopped.
std::string FormatError(std::string_view format, std::size_t pos, std::string_view what) {
    return "format error at position " + std::to_string(pos) + " of \"" + std::string(format) +
           "\": " + std::string(what);
}

// Visiting the variant keeps the argument's type, so each number reaches the FormatNumber overload
// for it and a float is not widened on the way.
Result<std::string> FormatArgument(const FormatArg& arg, std::string_view pattern) {
    return std::visit(
        [&](const auto& v) -> Result<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string_view>) {
                return std::string(v);
            } else {
                return FormatNumber(v, pattern);
            }
        },
        arg);
}

}  // namespace

std::string ToString(int32_t value) {
    return std::to_string(value);
}
std::string ToString(int64_t value) {
    return std::to_string(value);
}
std::string ToString(float value) {
    return GeneralText(value);
}
std::string ToString(double value) {
    return GeneralText(value);
}

// Integers get their digits directly, without passing through a double, which could not hold every
// value above 2^53 exactly.
Result<std::string> FormatNumber(int64_t value, std::string_view pattern) {
    if (pattern.empty()) return ToString(value);
    const auto p = ParsePattern(pattern);
    if (!p)
        return Result<std::string>::Failure("unsupported number pattern \"" + std::string(pattern) + "\"");
    return ApplyPattern(IntegerDigits(value), *p);
}

Result<std::string> FormatNumber(int32_t value, std::string_view pattern) {
    return FormatNumber(static_cast<int64_t>(value), pattern);
}
Result<std::string> FormatNumber(float value, std::string_view pattern) {
    return FormatFloating(value, pattern);
}
Result<std::string> FormatNumber(double value, std::string_view pattern) {
    return FormatFloating(value, pattern);
}

std::string ToString(int32_t value, std::string_view pattern) {
    return OrGeneral(FormatNumber(value, pattern), value);
}
std::string ToString(float value, std::string_view pattern) {
    return OrGeneral(FormatNumber(value, pattern), value);
}
std::string ToString(double value, std::string_view pattern) {
    return OrGeneral(FormatNumber(value, pattern), value);
}

// Copies literal text and expands placeholders as it meets them. The first failure returns at once
// and the text built so far is dropped.
Result<std::string> Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return Result<std::string>::Failure(FormatError(format, i, "unmatched '}'"));
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t start = i++;
        std::size_t index = 0;
        const std::size_t digitsStart = i;
        // At most six digits are read, so the index cannot overflow. A seventh digit is left in
        // place and fails the closing-brace check below.
        while (i < format.size() && format[i] >= '0' && format[i] <= '9' && i - digitsStart < 6)
            index = index * 10 + static_cast<std::size_t>(format[i++] - '0');
        if (i == digitsStart)
            return Result<std::string>::Failure(FormatError(format, start, "missing index"));
        std::string_view pattern;
        if (i < format.size() && format[i] == ':') {
            // The pattern runs up to the next brace of either kind; meeting '{' first means the
            // placeholder was never closed. "{0:}" yields an empty pattern, which is the general
            // text.
            const std::size_t close = format.find_first_of("{}", ++i);
            if (close == std::string_view::npos || format[close] == '{')
                return Result<std::string>::Failure(FormatError(format, start, "unterminated placeholder"));
            pattern = format.substr(i, close - i);
            i = close;
        }
        // Also catches a format that ends inside the placeholder, such as "{0", and spaces after
        // the index.
        if (i >= format.size() || format[i] != '}')
            return Result<std::string>::Failure(FormatError(format, start, "malformed placeholder"));
        ++i;
        if (index >= args.size())
            return Result<std::string>::Failure(
                FormatError(format, start, "no argument " + std::to_string(index)));
        auto text = FormatArgument(args[index], pattern);
        // A pattern error is wrapped, so the message names both the pattern and its position in
        // the format.
        if (!text) return Result<std::string>::Failure(FormatError(format, start, text.error()));
        out += *text;
    }
    return out;
}

}  // namespace engine
