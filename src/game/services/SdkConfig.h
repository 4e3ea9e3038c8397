#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace splurge {

// The build configuration of an outside service: app keys, app ids and placement ids, one JSON
// object per service under assets/sdk/ ("Assets/sdk/topon.json"). Keys never sit in code.
class SdkConfig {
public:
    // An unreadable or malformed file is logged as an error and reads as an empty object.
    explicit SdkConfig(std::string address);

    // The string member `name` when `valid` accepts it; otherwise an error naming `form` is logged
    // and the value is empty, which the service treats as "not configured".
    std::string Get(const char* name, bool (*valid)(std::string_view), const char* form) const;

    // `count` lowercase hexadecimal digits, after `prefix` when one is given.
    template <std::size_t count, char prefix = 0>
    static bool Hex(std::string_view s) {
        if (prefix) {
            if (s.empty() || s[0] != prefix) return false;
            s.remove_prefix(1);
        }
        return s.size() == count && IsLowerHex(s);
    }

private:
    static bool IsLowerHex(std::string_view s);

    std::string address_;
    engine::JsonObject config_;
};

}  // namespace splurge
