// The app-promotion catalogue: any bytes as the catalogue resource, parsed as the module does.
#include <memory>

#include "FuzzSupport.h"
#include "engine/assets/TextAsset.h"
#include "game/online/MultiAPPRecommend.h"
#include "game/online/OnlineConfigManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = engine::TextAsset::FromBytes(std::span(data, size), "catalogue");
    // Bytes that make no text asset never reach the parser, and count as a normal run.
    if (!text) return 0;
    // Declared before the module built on it, so it is destroyed after it.
    splurge::OnlineConfigMng::OnlineConfigManager root;
    splurge::OnlineConfigMng::MultiAPPRecommend recommend(root);
    recommend.OnlineAppDatas = std::make_shared<engine::TextAsset>(std::move(*text));
    if (!recommend.ParseMultiAppData()) {
        // A refused parse must be all or nothing: entries read before the bad spot may not stay in
        // the dictionary.
        fuzz::Require(recommend.MultiAppInfos().appInfoDict.empty(), "a refused catalogue leaves no apps");
        return 0;
    }
    (void)recommend.OtherApps();
    return 0;
}
