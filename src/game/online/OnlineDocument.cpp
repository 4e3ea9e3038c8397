/*
 * Reads texts and nested maps of texts out of parsed JSON, returning a failure instead of a
 * partial result when a member is missing or of the wrong kind. The functions build on each other:
 * tables are read as maps, maps as leaves. Each takes the path of the object it is given and
 * extends it by the member's name, so that an error deep inside still names the full path.
 */
#include "game/online/OnlineDocument.h"

#include "engine/core/Excerpt.h"
#include "engine/text/Format.h"

namespace splurge::OnlineConfigMng {
namespace {

// An empty path stands for the document's top level and gets no leading dot: "" and "cn" give
// "cn", "a" and "cn" give "a.cn".
std::string Join(std::string_view path, std::string_view name) {
    return path.empty() ? std::string(name) : std::string(path) + "." + std::string(name);
}

}  // namespace

engine::Result<std::string> LeafText(const engine::JsonValue& value, std::string_view path) {
    using R = engine::Result<std::string>;
    switch (value.kind()) {
        case engine::JsonKind::String:
            return value.asString();
        case engine::JsonKind::Int32:
            return engine::ToString(value.asInt32());
        case engine::JsonKind::Int64:
            return engine::ToString(value.asInt64());
        case engine::JsonKind::Double:
            return engine::ToString(value.asDouble());
        case engine::JsonKind::Bool:
            return std::string(value.asBool() ? "true" : "false");
        // Whatever is not a leaf ends here, such as an object, an array or a null; a null is not
        // read as an empty text.
        default:
            return R::Failure("\"" + engine::Excerpt(path) + "\" must be a text or a number, not " +
                              engine::JsonKindName(value.kind()));
    }
}

engine::Result<const engine::JsonObject*> MemberObject(const engine::JsonObject& object,
                                                       std::string_view name, std::string_view path) {
    using R = engine::Result<const engine::JsonObject*>;
    const std::string where = Join(path, name);
    const engine::JsonValue* member = object.Find(name);
    if (!member) return R::Failure("no member \"" + engine::Excerpt(where) + "\"");
    if (!member->isObject()) return R::Failure("\"" + engine::Excerpt(where) + "\" must be an object");
    // Points into the caller's document, so it is valid only as long as that document lives
    // unchanged.
    return &member->asObject();
}

engine::Result<std::string> MemberText(const engine::JsonObject& object, std::string_view name,
                                       std::string_view path) {
    const engine::JsonValue* member = object.Find(name);
    if (!member)
        return engine::Result<std::string>::Failure("no member \"" + engine::Excerpt(Join(path, name)) +
                                                    "\"");
    // The path is joined again because LeafText expects the full path of the leaf itself, not that
    // of its parent.
    return LeafText(*member, Join(path, name));
}

engine::Result<OrderedDict<std::string>> TextMembers(const engine::JsonObject& object,
                                                     std::string_view path) {
    OrderedDict<std::string> out;
    for (const auto& [key, value] : object) {
        auto text = LeafText(value, Join(path, key));
        // One bad leaf fails the whole map; the texts gathered so far are dropped. An empty object
        // is no failure and gives an empty map.
        if (!text) return engine::Result<OrderedDict<std::string>>::Failure(text.error());
        out.Add(key, std::move(*text));
    }
    return out;
}

engine::Result<OrderedDict<std::string>> MemberTexts(const engine::JsonObject& object, std::string_view name,
                                                     std::string_view path) {
    auto member = MemberObject(object, name, path);
    if (!member) return engine::Result<OrderedDict<std::string>>::Failure(member.error());
    // `**member` takes two steps, from the result to the pointer and from the pointer to the
    // object.
    return TextMembers(**member, Join(path, name));
}

engine::Result<OrderedDict<OrderedDict<std::string>>> MemberTextTables(const engine::JsonObject& object,
                                                                       std::string_view name,
                                                                       std::string_view path) {
    using R = engine::Result<OrderedDict<OrderedDict<std::string>>>;
    auto member = MemberObject(object, name, path);
    if (!member) return R::Failure(member.error());
    const std::string where = Join(path, name);
    OrderedDict<OrderedDict<std::string>> out;
    for (const auto& [key, value] : **member) {
        // Looks the key up in its parent again, so that MemberTexts does the object check and the
        // path. For name "a" at the top level, key "cn" and a bad leaf "x", the error names
        // "a.cn.x".
        auto table = MemberTexts(**member, key, where);
        if (!table) return R::Failure(table.error());
        out.Add(key, std::move(*table));
    }
    return out;
}

}  // namespace splurge::OnlineConfigMng
