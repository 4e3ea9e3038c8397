#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/json/FieldTable.h"
#include "game/save/SaveManager.h"

namespace {

// The settings record's eleven stored fields and the null event member.
struct BenchSettings {
    double soundVolume = 0.5;
    double musicVolume = 0.5;
    std::string language = "cn";
    int32_t resolution = 2;
    int32_t targetFps = 60;
    bool openScreenEffect = true;
    bool shake = false;
    double inputTransparent = static_cast<double>(0.8f);
    double inputSize = 0.5;
    double inputPosition = 0.5;
    bool alreadySetLanguage = false;

    static const engine::FieldTable& Fields() {
        static const engine::FieldTable table = engine::FieldTable::For<BenchSettings>()
                                                    .Add<&BenchSettings::soundVolume>("soundVolume")
                                                    .Add<&BenchSettings::musicVolume>("musicVolume")
                                                    .Add<&BenchSettings::language>("language")
                                                    .Add<&BenchSettings::resolution>("resolution")
                                                    .Add<&BenchSettings::targetFps>("targetFps")
                                                    .Add<&BenchSettings::openScreenEffect>("openScreenEffect")
                                                    .Add<&BenchSettings::shake>("shake")
                                                    .Add<&BenchSettings::inputTransparent>("inputTransparent")
                                                    .Add<&BenchSettings::inputSize>("inputSize")
                                                    .Add<&BenchSettings::inputPosition>("inputPosition")
                                                    .Add<&BenchSettings::alreadySetLanguage>("alreadySetLanguage")
                                                    .AddNull("OnRefreshSettingEvent");
        return table;
    }
};

}  // namespace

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
        splurge::SaveManager::Init();
        BenchSettings settings;
        for (auto _ : state) {
            settings.soundVolume = settings.soundVolume > 0.9 ? 0.1 : settings.soundVolume + 0.01;
            splurge::SaveManager::SaveObject("GameSetting", "Data", settings);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveObjectSettings)->Unit(benchmark::kMicrosecond);
