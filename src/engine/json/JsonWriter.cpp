#include "engine/json/JsonWriter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one well-formed UTF-8 sequence at s[0..n); returns its length, or 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF are not).
std::size_t DecodeUtf8(const unsigned char* s, std::size_t n, char32_t& cp) {
    const unsigned char c = s[0];
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (n < len || s[1] < lo || s[1] > hi) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        if (!IsContinuation(s[i])) return 0;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    return len;
}

const char* ShortEscape(unsigned char c) {
    switch (c) {
        case '\b':
            return "\\b";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\f':
            return "\\f";
        case '\r':
            return "\\r";
        default:
            return nullptr;
    }
}

void AppendUnit(std::string& out, unsigned unit) {
    static const char kHex[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

void AppendString(std::string& out, std::string_view s) {
    out += '"';
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = bytes[i];
        if (c >= 0x20 && c <= 0x7E) {
            if (c == '"' || c == '\\') out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (const char* escape = ShortEscape(c)) {
            out += escape;
            ++i;
            continue;
        }
        if (c < 0x80) {
            AppendUnit(out, c);
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(bytes + i, s.size() - i, cp);
        if (len == 0) {
            AppendUnit(out, 0xFFFD);
            ++i;
        } else if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
            i += len;
        } else {
            AppendUnit(out, cp);
            i += len;
        }
    }
    out += '"';
}

void AppendDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {
        Log::Error("JSON writer: the non-finite number " + ToString(d) + " was written as null");
        out += "null";
        return;
    }
    const std::string text = ToString(d);
    out += text;
    if (text.find_first_of(".E") == std::string::npos) out += ".0";
}

void AppendValue(std::string& out, const JsonValue& v);

void AppendObject(std::string& out, const JsonObject& o) {
    out += '{';
    bool first = true;
    for (const auto& [name, value] : o) {
        if (!first) out += ',';
        first = false;
        AppendString(out, name);
        out += ':';
        AppendValue(out, value);
    }
    out += '}';
}

void AppendValue(std::string& out, const JsonValue& v) {
    switch (v.kind()) {
        case JsonKind::Null:
            out += "null";
            break;
        case JsonKind::Bool:
            out += v.asBool() ? "true" : "false";
            break;
        case JsonKind::Int32:
        case JsonKind::Int64:
            out += ToString(v.asInt64());
            break;
        case JsonKind::Double:
            AppendDouble(out, v.asDouble());
            break;
        case JsonKind::String:
            AppendString(out, v.asString());
            break;
        case JsonKind::Array: {
            out += '[';
            bool first = true;
            for (const JsonValue& item : v.asArray()) {
                if (!first) out += ',';
                first = false;
                AppendValue(out, item);
            }
            out += ']';
            break;
        }
        case JsonKind::Object:
            AppendObject(out, v.asObject());
            break;
    }
}

}  // namespace

std::string ToJson(const JsonValue& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

std::string ToJson(const JsonObject& object) {
    std::string out;
    AppendObject(out, object);
    return out;
}

}  // namespace engine
