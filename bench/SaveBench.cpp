#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/json/JsonWriter.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/runtime/Engine.h"
#include "game/context/SettingData.h"
#include "game/save/SaveManager.h"

namespace {

// A fresh directory for one benchmark, removed at its end.
class BenchDir {
public:
    BenchDir() {
        path_ = (std::filesystem::temp_directory_path() / "splurge-save-bench-XXXXXX").string();
        if (!::mkdtemp(path_.data())) path_.clear();
    }
    ~BenchDir() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

// One settings save through the preference store: the record to JSON and back, the index and file
// tables, and a flush of prefs.json (and of the previous store) to disk.
static void BM_SaveObjectSettings(benchmark::State& state) {
    BenchDir dir;
    if (dir.path().empty()) return state.SkipWithError("cannot create a temporary directory");
    engine::EngineConfig config;
    config.dataDir = dir.path();
    engine::Engine engine(std::move(config));
    splurge::SaveManager save;
    save.Init();
    splurge::SettingData settings;
    for (auto _ : state) {
        settings.soundVolume = settings.soundVolume > 0.9 ? 0.1 : settings.soundVolume + 0.01;
        save.SaveObject("GameSetting", "Data", settings);
    }
}
BENCHMARK(BM_SaveObjectSettings)->Unit(benchmark::kMicrosecond);

// `save import` of an export of 20,000 records on each back-end (0: the preference store, 1: files):
// 20,000 files of one member each (range 1 = 0), or one file of 20,000 members (range 1 = 1). The
// goal is well under 3 s for each.
static void BM_ImportRecords(benchmark::State& state) {
    BenchDir dir;
    if (dir.path().empty()) return state.SkipWithError("cannot create a temporary directory");
    constexpr int kRecords = 20000;
    engine::JsonObject files;
    if (state.range(1) == 0) {
        for (int i = 0; i < kRecords; ++i) {
            engine::JsonObject file;
            file.Set("Data", engine::JsonValue(i));
            files.Set("File" + std::to_string(i), engine::JsonValue(std::move(file)));
        }
    } else {
        engine::JsonObject file;
        for (int i = 0; i < kRecords; ++i) file.Set("Key" + std::to_string(i), engine::JsonValue(i));
        files.Set("Big", engine::JsonValue(std::move(file)));
    }
    const std::string exported = dir.path() + "/export.scsavedata";
    if (!engine::WriteFileAtomically(exported, engine::ToJson(engine::JsonValue(files))))
        return state.SkipWithError("cannot write the export");
    engine::EngineConfig config;
    config.dataDir = dir.path() + "/data";
    engine::Engine engine(std::move(config));
    splurge::SaveManager save;
    save.savingMethod =
        state.range(0) == 0 ? splurge::SavingMethod::PlayerPrefs : splurge::SavingMethod::FileSaving;
    save.Init();
    for (auto _ : state) {
        if (!save.ImportData(exported)) state.SkipWithError("the import failed");
    }
}
BENCHMARK(BM_ImportRecords)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"fileBackEnd", "oneFile"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
