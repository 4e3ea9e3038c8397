// The save import file: any bytes imported over storage that holds saved settings. An import that
// fails leaves storage as it was; one that succeeds leaves every imported member readable after a
// new start, with the counter of the import.
#include "FuzzSupport.h"
#include "MemoryStore.h"
#include "engine/json/JsonReader.h"
#include "game/context/SettingData.h"

namespace {

using splurge::SaveManager;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EmptyScratchDir();
    const std::filesystem::path file = fuzz::ScratchDir() / "import.scsavedata";
    fuzz::WriteBytes(file, fuzz::Text(data, size));

    auto texts = std::make_shared<fuzz::MemoryStore::Texts>();
    SaveManager save;
    fuzz::MemoryStore::Install(save, texts);
    save.Init();
    save.SaveObject("GameSetting", "Data", splurge::SettingData());
    const fuzz::MemoryStore::Texts before = *texts;

    if (!save.ImportData(file.string())) {
        fuzz::Require(*texts == before, "a refused import changes nothing");
        return 0;
    }
    // What the import stored: the last of repeated members, "saveCount" left to the counter.
    engine::Result<engine::JsonValue> imported = engine::ParseJson(fuzz::Text(data, size));
    fuzz::Require(imported && imported->isObject(), "what was imported is a JSON object");
    engine::JsonObject expected;
    for (const auto& [name, content] : imported->asObject()) {
        fuzz::Require(content.isObject(), "every imported file is an object");
        engine::JsonObject members =
            expected.Contains(name) ? expected.Find(name)->asObject() : engine::JsonObject();
        for (const auto& [key, value] : content.asObject())
            if (key != "saveCount") members.Set(key, value);
        expected.Set(name, engine::JsonValue(std::move(members)));
    }

    save.Init();
    for (const auto& [name, members] : expected) {
        for (const auto& [key, value] : members.asObject()) {
            std::optional<engine::JsonValue> loaded = save.Load(name, key);
            fuzz::Require(loaded && *loaded == value, "an imported member is read by the next start");
        }
    }
    fuzz::Require(!save.Load("GameSetting", "Data") || expected.Contains("GameSetting"),
                  "an import replaces all data");
    return 0;
}
