// The save manager's start-up read of stored copies: the parts of the input (cut at NUL bytes) are
// the four copies of the index "AllFileName", then of "GameSetting", then of "AD"; an empty part is
// a missing copy. Whatever storage holds, a save after start-up is what the next start reads.
#include "FuzzSupport.h"
#include "MemoryStore.h"
#include "engine/json/FieldAccess.h"
#include "game/context/SettingData.h"
#include "game/save/SaveFileNumSuffix.h"
#include "game/services/AdSaveData.h"

namespace {

using splurge::SaveManager;

const char* const kNames[] = {"AllFileName", "GameSetting", "AD"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto texts = std::make_shared<fuzz::MemoryStore::Texts>();
    const std::vector<std::string_view> parts = fuzz::Parts(fuzz::Text(data, size), 12);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        const auto slot = static_cast<splurge::SaveFileNumSuffix>(i % splurge::kSaveFileNumSuffixCount);
        (*texts)[std::string(kNames[i / splurge::kSaveFileNumSuffixCount]) + splurge::SuffixName(slot)] =
            std::string(parts[i]);
    }
    SaveManager save;
    fuzz::MemoryStore::Install(save, texts);

    save.Init();
    splurge::SettingData settings =
        save.LoadObject<splurge::SettingData>("GameSetting", "Data").value_or(splurge::SettingData());
    splurge::AdSaveData ad =
        save.LoadObject<splurge::AdSaveData>("AD", "Data").value_or(splurge::AdSaveData());
    (void)save.ExportAll();

    settings.soundVolume = settings.soundVolume == 0.25 ? 0.75 : 0.25;
    ad.VideoAdPlayCount = ad.VideoAdPlayCount == 7 ? 8 : 7;
    save.SaveObject("GameSetting", "Data", settings);
    save.SaveObject("AD", "Data", ad);

    save.Init();
    auto settingsBack = save.LoadObject<splurge::SettingData>("GameSetting", "Data");
    auto adBack = save.LoadObject<splurge::AdSaveData>("AD", "Data");
    fuzz::Require(settingsBack && engine::ToJsonValue(*settingsBack) == engine::ToJsonValue(settings),
                  "the settings saved after a start are read by the next start");
    fuzz::Require(adBack && engine::ToJsonValue(*adBack) == engine::ToJsonValue(ad),
                  "the ad record saved after a start is read by the next start");
    return 0;
}
