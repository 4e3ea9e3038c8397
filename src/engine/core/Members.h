#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Handle.h"

namespace engine {

// One member of a definition: its name and where it sits.
template <class Owner, class T>
struct Member {
    const char* name;
    T Owner::*pointer;
};
template <class Owner, class T>
Member(const char*, T Owner::*) -> Member<Owner, T>;

// A definition (what the scene gives a component, or a record such data holds) lists its members
// once, in declaration order, and whatever walks its members reads that list:
//
//     struct GunSceneData {
//         Handle<Transform> bulletShowObj;
//         Handle<Text> bulletCountText;
//         static constexpr auto Members() {
//             return std::tuple{Member{"bulletShowObj", &GunSceneData::bulletShowObj},
//                               Member{"bulletCountText", &GunSceneData::bulletCountText}};
//         }
//     };
//
// A component names its definition (`using Definition = GunSceneData;`); ComponentT then points the
// definition's handles of a copy at the copied objects (OnCloned) and, in debug builds, checks after
// Instantiate that none of them still points into the original. Lists and listed records among
// the members are walked too. The JSON form (engine/json/MembersJson.h) reads the same list.
template <class T>
concept Listed = requires {
    T::Members();
};

namespace detail {

// Converts to the type of any member: an aggregate's members are counted by how many of these its
// braced initialisation takes. Declared only, for unevaluated checks.
struct AnyMember {
    template <class T>
    operator T() const;
};

template <class T, class... Taken>
constexpr std::size_t AggregateMembers() {
    if constexpr (requires { T{Taken{}..., AnyMember{}}; })
        return AggregateMembers<T, Taken..., AnyMember>();
    else
        return sizeof...(Taken);
}

}  // namespace detail

// Whether the list of an aggregate definition (a plain struct) names as many members as it has, so
// that a member added to the struct and not to its list fails to compile. A class with
// constructors cannot be counted and passes.
template <class R>
constexpr bool ListsEveryMember() {
    if constexpr (std::is_aggregate_v<R>)
        return detail::AggregateMembers<R>() == std::tuple_size_v<decltype(R::Members())>;
    else
        return true;
}

// f(name, member) for every listed member of `record`, in order; const with a const record.
template <class R, class F>
void ForEachMember(R& record, F&& f) {
    static_assert(ListsEveryMember<std::remove_const_t<R>>(), "the member list leaves a member out");
    std::apply([&](const auto&... m) { (f(m.name, record.*(m.pointer)), ...); },
               std::remove_const_t<R>::Members());
}

namespace detail {

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T, std::size_t N>
struct IsList<std::array<T, N>> : std::true_type {};

}  // namespace detail

// f(handle) for every handle in `value`: itself, those a type hands out by its own ForEachHandle,
// the elements of a list, the members of a listed record, at any depth.
template <class V, class F>
void ForEachHandle(V& value, F&& f) {
    using T = std::remove_const_t<V>;
    if constexpr (detail::IsHandle<T>::value)
        f(value);
    else if constexpr (requires { value.ForEachHandle(f); })
        value.ForEachHandle(f);  // a type that keeps its handles to itself (UIEvent)
    else if constexpr (Listed<T>)
        ForEachMember(value, [&](const char*, auto& member) { ForEachHandle(member, f); });
    else if constexpr (detail::IsList<T>::value)
        for (auto& element : value) ForEachHandle(element, f);
}

// Points every handle of a listed record that referred into a copied hierarchy at the copy.
template <class R>
void RemapMembers(const CloneMap& map, R& record) {
    ForEachHandle(record, [&](auto& handle) { map.Remap(handle); });
}

// The name of the first listed member of `record` that holds a handle into the original of a
// copied hierarchy, or null.
template <class R>
const char* MemberIntoOriginal(const CloneMap& map, const R& record) {
    const char* found = nullptr;
    ForEachMember(record, [&](const char* name, const auto& member) {
        ForEachHandle(member, [&](const auto& handle) {
            if (!found && map.IsOriginal(handle.id())) found = name;
        });
    });
    return found;
}

}  // namespace engine
