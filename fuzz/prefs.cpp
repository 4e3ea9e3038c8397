// The preference store's load of any prefs.json (and prefs.json.prev, after a NUL byte). A store
// that was loaded saves, and what it saved loads back to the same store and the same bytes.
#include "engine/prefs/Prefs.h"

#include "FuzzSupport.h"
#include "engine/core/Clock.h"

namespace {

const engine::SimulatedClock kClock(1'700'000'000, [] { return 0.0; });

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EmptyScratchDir();
    const std::filesystem::path& dir = fuzz::ScratchDir();
    const std::vector<std::string_view> parts = fuzz::Parts(fuzz::Text(data, size), 2);
    fuzz::WriteBytes(dir / "prefs.json", parts[0]);
    if (parts.size() > 1) fuzz::WriteBytes(dir / "prefs.json.prev", parts[1]);

    std::vector<std::string> keys;
    std::string saved;
    {
        engine::Prefs prefs(dir.string(), {&kClock});
        keys = prefs.Keys();
        fuzz::Require(prefs.Save(), "a loaded store saves");
        saved = fuzz::ReadBytes(dir / "prefs.json");
    }
    engine::Prefs again(dir.string(), {&kClock});
    fuzz::Require(again.Keys() == keys, "a saved store loads back with the same keys");
    fuzz::Require(again.Save(), "a reloaded store saves");
    fuzz::Require(fuzz::ReadBytes(dir / "prefs.json") == saved,
                  "saving a reloaded store gives the same bytes");
    return 0;
}
