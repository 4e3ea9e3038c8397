/*
 * Finds values in a JSON dump and tests them against expectations written as text. FindInDump
 * returns a pointer into the dump, valid only while the dump lives unchanged, or null when the
 * path leads nowhere; the other functions accept that null as an absent value.
 */
#include "app/DumpExpectation.h"

#include <cmath>

#include "engine/json/JsonReader.h"
#include "engine/text/Parse.h"
#include "engine/ui/Utf8.h"

namespace splurge {
namespace {

// Numbers are compared before the kinds are, so that two kinds of number can still match. Arrays
// must agree element by element, objects member by member in any order.
bool Same(const engine::JsonValue& a, const engine::JsonValue& b) {
    if (a.isNumber() && b.isNumber()) {
        double x = a.asDouble(), y = b.asDouble();
        // The tolerance grows with the expected value but never falls below 1e-6: expecting
        // 2000000 accepts a difference of 2, expecting 0.5 one of 0.000001.
        return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::fabs(y));
    }
    if (a.kind() != b.kind()) return false;
    if (a.isArray()) {
        const auto& x = a.asArray();
        const auto& y = b.asArray();
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!Same(x[i], y[i])) return false;
        return true;
    }
    if (a.isObject()) {
        const auto& x = a.asObject();
        const auto& y = b.asObject();
        // With equal sizes, finding each expected name is enough to rule out extra members.
        if (x.size() != y.size()) return false;
        for (const auto& [name, value] : y) {
            const engine::JsonValue* other = x.Find(name);
            if (!other || !Same(*other, value)) return false;
        }
        return true;
    }
    return a == b;
}

// The text 5 becomes a number, "5" in quotes a string, and abc, which is not JSON, the string abc.
engine::JsonValue Expected(const std::string& text) {
    auto parsed = engine::ParseJson(text);
    return parsed ? std::move(*parsed) : engine::JsonValue(text);
}

}  // namespace

// Each part between dots is a member name in an object or an index in an array. For "tips.0" the
// first round finds the array, which leaves object null, so the second reads 0 as an index. A
// member whose own name holds a dot cannot be reached.
const engine::JsonValue* FindInDump(const engine::JsonObject& dump, const std::string& path) {
    const engine::JsonObject* object = &dump;
    const engine::JsonValue* value = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (object) {
            value = object->Find(part);
        } else if (value && value->isArray()) {
            auto index = engine::ParseInt(part);
            const auto& items = value->asArray();
            value = index && *index >= 0 && static_cast<std::size_t>(*index) < items.size() ? &items[*index]
                                                                                            : nullptr;
        } else {
            value = nullptr;
        }
        if (!value) return nullptr;
        // Null for anything but an object; the next round then tries an index, and a further part
        // after a plain value gives null.
        object = value->objectPtr();
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return value;
}

bool MatchesExpectation(const engine::JsonValue* actual, const std::string& expected) {
    engine::JsonValue want = Expected(expected);
    // Expecting null is therefore met both by an absent value and by one that is null.
    if (!actual) return want.isNull();
    return Same(*actual, want);
}

bool HasExpectation(const engine::JsonValue* actual, const std::string& expected) {
    if (!actual) return false;
    // The raw text is searched for here, not its JSON reading, so quotes in the expectation must
    // occur in the string too.
    if (const std::string* s = actual->stringPtr()) return s->find(expected) != std::string::npos;
    if (const engine::JsonArray* items = actual->arrayPtr()) {
        engine::JsonValue want = Expected(expected);
        for (const auto& item : *items)
            if (Same(item, want)) return true;
    }
    return false;
}

namespace {

// Whole blocks count, not ideographs alone: the full stop 0x3002, the full-width comma 0xFF0C and
// also Japanese kana are accepted.
bool IsChinese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace

std::string FirstChineseText(const engine::JsonValue* actual) {
    if (!actual) return "";
    if (actual->isString()) {
        const std::string& text = actual->asString();
        // Decode moves pos past the character it reads, so the loop has no step of its own.
        for (std::size_t pos = 0; pos < text.size();)
            if (IsChinese(engine::Utf8::Decode(text, pos))) return text;
        return "";
    }
    if (const engine::JsonArray* items = actual->arrayPtr()) {
        for (const engine::JsonValue& item : *items)
            if (std::string found = FirstChineseText(&item); !found.empty()) return found;
    } else if (const engine::JsonObject* members = actual->objectPtr()) {
        // Only values are searched, depth first; a member's name is not looked at.
        for (const auto& [name, value] : *members)
            if (std::string found = FirstChineseText(&value); !found.empty()) return found;
    }
    return "";
}

}  // namespace splurge
