// The language table: any bytes as the table asset, every text of both languages looked up with
// and without arguments. Lookups end, and stay within the bound of resolved text.
#include <memory>

#include "FuzzSupport.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/context/GameContext.h"
#include "game/lang/MutilangManager.h"

namespace {

using splurge::MutilangManager;

struct Game {
    splurge::GameContext context{splurge::ChannelConfig{}, ""};
    engine::Engine engine;
};

// Lookups per language: enough to reach every row of a fuzzed table of a few kilobytes.
constexpr std::size_t kMaxKeys = 64;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game* game = new Game();
    auto table = engine::TextAsset::FromBytes(std::span(data, size), "lang");
    if (!table) return 0;
    auto asset = std::make_shared<engine::TextAsset>(std::move(*table));
    for (const char* language : {"cn", "en"}) {
        game->context.settingData.language = language;
        MutilangManager lang(game->context, asset);
        lang.GetMuti("但代价是");
        std::vector<std::string> keys;
        for (const auto& entry : lang.LangConfigDic) {
            if (keys.size() == kMaxKeys) break;
            keys.push_back(entry.first);
        }
        for (const std::string& key : keys) {
            for (const auto& args :
                 {std::vector<std::string>{}, std::vector<std::string>{"甲", "{0}", "乙"}}) {
                const std::string text = lang.GetMuti(key, args);
                fuzz::Require(text.size() <= MutilangManager::kMaxResolvedBytes + size + 64,
                              "a looked-up text stays within the bound of resolved text");
            }
        }
    }
    return 0;
}
