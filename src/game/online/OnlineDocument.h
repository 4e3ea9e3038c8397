#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/online/OrderedDict.h"

namespace splurge::OnlineConfigMng {

// Reading the module's JSON documents. Each failure names the member by its path in the document
// ("更新内容.cn", as an excerpt of at most 200 bytes), so a log line tells what is missing or of the
// wrong kind.

// The text of a leaf: a string as it is, a number as its decimal text, a bool as "true" or "false".
engine::Result<std::string> LeafText(const engine::JsonValue& value, std::string_view path);
// Member `name` of `object`, which must be an object.
engine::Result<const engine::JsonObject*> MemberObject(const engine::JsonObject& object,
                                                       std::string_view name, std::string_view path);
// Member `name` of `object`, which must be a leaf.
engine::Result<std::string> MemberText(const engine::JsonObject& object, std::string_view name,
                                       std::string_view path);
// Every member of `object` with its leaf text, in document order.
engine::Result<OrderedDict<std::string>> TextMembers(const engine::JsonObject& object, std::string_view path);
// Member `name` as a map of texts.
engine::Result<OrderedDict<std::string>> MemberTexts(const engine::JsonObject& object, std::string_view name,
                                                     std::string_view path);
// Member `name` as a map of maps of texts (language → text name → text, say).
engine::Result<OrderedDict<OrderedDict<std::string>>> MemberTextTables(const engine::JsonObject& object,
                                                                       std::string_view name,
                                                                       std::string_view path);

}  // namespace splurge::OnlineConfigMng
