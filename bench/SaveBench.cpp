#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/runtime/Engine.h"
#include "game/context/SettingData.h"
#include "game/save/SaveManager.h"

// One settings save through the preference store: the record to JSON and back, the index and file
// tables, and a flush of prefs.json to disk.
static void BM_SaveObjectSettings(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "splurge-save-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    {
        engine::EngineConfig config;
        config.dataDir = dir;
        engine::Engine engine(std::move(config));
        splurge::SaveManager save;
        save.Init();
        splurge::SettingData settings;
        for (auto _ : state) {
            settings.soundVolume = settings.soundVolume > 0.9 ? 0.1 : settings.soundVolume + 0.01;
            save.SaveObject("GameSetting", "Data", settings);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveObjectSettings)->Unit(benchmark::kMicrosecond);
