/*
 * Times turning a JSON document into text, parsing that text back, and flushing a small preference
 * store to disk. The write and parse benchmarks share one generated document, built before timing,
 * so their results describe the same data. The store benchmark works in a temporary directory that
 * it removes afterwards.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/Prefs.h"

namespace {

// A save-manager-like document: a few hundred members of mixed kinds with escaped text.
engine::JsonValue SampleDocument() {
    engine::JsonObject o;
    for (int i = 0; i < 300; ++i) {
        const std::string key = "member" + std::to_string(i);
        switch (i % 4) {
            case 0:
                o.Set(key, i);
                break;
            case 1:
                o.Set(key, i * 0.37);
                break;
            case 2:
                o.Set(key, "text \"" + std::to_string(i) + "\" 中文");
                break;
            default:
                // The index is widened before the shift because the result does not fit 32 bits: i
                // = 3 gives 25769803776.
                o.Set(key, engine::JsonArray{true, nullptr, int64_t{i} << 33});
                break;
        }
    }
    return o;
}

}  // namespace

static void BM_JsonWrite(benchmark::State& state) {
    const engine::JsonValue doc = SampleDocument();
    for (auto _ : state) benchmark::DoNotOptimize(engine::ToJson(doc));
}
BENCHMARK(BM_JsonWrite);

static void BM_JsonParse(benchmark::State& state) {
    const std::string text = engine::ToJson(SampleDocument());
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseJson(text));
    // Iterations times text length makes the report show bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParse);

// One save-manager write: a ~400-byte value stored, then the whole store flushed to disk.
static void BM_PrefsSave(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "splurge-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    {
        // The inner scope destroys the store before its directory is removed.
        engine::Prefs prefs(dir);
        // Nine other entries of 40 characters each give every flush more to write than the one
        // changing value.
        for (int i = 0; i < 9; ++i) prefs.SetString("key" + std::to_string(i), std::string(40, 'a' + i));
        const std::string value(400, 'v');
        for (auto _ : state) {
            prefs.SetString("GameSetting_First", value);
            if (!prefs.Save()) state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSave)->Unit(benchmark::kMicrosecond);
