#include "game/online/panels/OnlineTexts.h"

namespace splurge::OnlineConfigMng {
namespace {

struct Label {
    std::string_view key, cn, en;
};

// The module shares nothing with the game's language table, so its few labels live here.
constexpr Label kLabels[] = {
    {"newVersion", "发现新版本", "A new version is out"},
    {"update", "立即更新", "Update"},
    {"dontUpdate", "暂不更新", "Not now"},
    {"moreGames", "更多游戏", "More games"},
    {"getApp", "去看看", "Get it"},
    {"moreApps", "更多", "More"},
};

}  // namespace

std::string OnlineText(std::string_view languageId, std::string_view key) {
    for (const Label& l : kLabels)
        if (l.key == key) return std::string(languageId == "en" ? l.en : l.cn);
    return std::string(key);
}

}  // namespace splurge::OnlineConfigMng
