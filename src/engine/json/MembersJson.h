#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Members.h"
#include "engine/json/JsonValue.h"

namespace engine {

// How MembersToJson writes what has no one JSON form.
struct MembersJsonOptions {
    // A float member; without it the float widened to a double.
    std::function<JsonValue(float)> floatValue;
    // The object a handle member points at (null when it is gone); without it, null.
    std::function<JsonValue(const Object*)> handle;
};

namespace detail {

template <class T>
constexpr bool kWrittenAsIs =
    std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string>;

// Whether MembersToJson writes a member of type T; members of other types (curves, assets,
// callbacks, pointers) are left out.
template <class T>
constexpr bool Written() {
    if constexpr (kWrittenAsIs<T> || std::is_same_v<T, float> || std::is_same_v<T, uint32_t> ||
                  std::is_enum_v<T> || IsHandle<T>::value || Listed<T>)
        return true;
    else if constexpr (IsList<T>::value)
        return Written<typename T::value_type>();
    else
        return false;
}

template <class T>
JsonValue MemberJson(const T& value, const MembersJsonOptions& options);

}  // namespace detail

// The JSON form of a listed record (see Members.h): an object with one member per listed member
// that has a JSON form, in list order. Bools, 32- and 64-bit integers, doubles and strings are
// written as themselves, unsigned 32-bit integers and enums as 64-bit and 32-bit numbers, floats and
// handles through `options`, lists as arrays, listed records as objects.
template <class R>
JsonValue MembersToJson(const R& record, const MembersJsonOptions& options = {}) {
    JsonObject object;
    ForEachMember(record, [&](const char* name, const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (detail::Written<T>()) object.Set(name, detail::MemberJson(member, options));
    });
    return JsonValue(std::move(object));
}

namespace detail {

template <class T>
JsonValue MemberJson(const T& value, const MembersJsonOptions& options) {
    if constexpr (kWrittenAsIs<T>) {
        return JsonValue(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return options.floatValue ? options.floatValue(value) : JsonValue(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return JsonValue(static_cast<int64_t>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return JsonValue(static_cast<int32_t>(value));
    } else if constexpr (IsHandle<T>::value) {
        return options.handle ? options.handle(Object::Resolve(value.id())) : JsonValue();
    } else if constexpr (Listed<T>) {
        return MembersToJson(value, options);
    } else {
        JsonArray array;
        for (const auto& element : value) array.push_back(MemberJson(element, options));
        return JsonValue(std::move(array));
    }
}

}  // namespace detail

}  // namespace engine
