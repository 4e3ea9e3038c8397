#pragma once

#include <string>
#include <string_view>

namespace splurge::OnlineConfigMng {

// The labels of the module's own panels in language `languageId` ("cn" or "en"; Chinese for any
// other), by key: "newVersion", "update", "dontUpdate", "moreGames", "getApp", "moreApps".
std::string OnlineText(std::string_view languageId, std::string_view key);

}  // namespace splurge::OnlineConfigMng
