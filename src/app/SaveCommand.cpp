#include "app/SaveCommand.h"

#include <cstdio>

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "game/save/SaveManager.h"

namespace splurge {
namespace {

constexpr const char* kSaveUsage = "usage: save export DIR | save import FILE | save wipe --yes";

int Report(int status, const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    return status;
}

// Runs `operation` on the save data of `dataDir`, then stores the preferences it changed.
template <class Operation>
int RunOnData(const std::string& dataDir, Operation operation) {
    engine::EngineConfig config;
    config.dataDir = dataDir;
    engine::Engine engine(std::move(config));
    SaveManager::Init();
    auto [status, line] = operation();
    if (!engine.prefs().Save()) return Report(1, line + ", but the preference store could not be written");
    return Report(status, line);
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir) {
    std::vector<std::string> words = args;
    if (!words.empty() && words.front() == "save") words.erase(words.begin());
    const std::string verb = words.empty() ? "" : words.front();

    if (verb == "export" && words.size() == 2) {
        const std::string dir = words[1];
        return RunOnData(dataDir, [&] {
            engine::Result<std::string> file = SaveManager::ExportData(dir);
            return file ? std::pair(0, "exported save data to " + *file)
                        : std::pair(1, "export failed: " + file.error());
        });
    }
    if (verb == "import" && words.size() == 2) {
        const std::string file = words[1];
        return RunOnData(dataDir, [&] {
            engine::Status imported = SaveManager::ImportData(file);
            return imported ? std::pair(0, "imported save data from " + file)
                            : std::pair(1, "import failed: " + imported.error());
        });
    }
    if (verb == "wipe" && words.size() == 2 && words[1] == "--yes") {
        return RunOnData(dataDir, [&] {
            engine::Status wiped = SaveManager::DeleteLocalData();
            return wiped ? std::pair(0, "wiped all save data and preferences in " + dataDir)
                         : std::pair(1, "wipe failed: " + wiped.error());
        });
    }
    if (verb == "wipe")
        return Report(2,
                      "save wipe deletes all save data and every preference (best score included); "
                      "run it as \"save wipe --yes\" to confirm");
    return Report(2, kSaveUsage);
}

}  // namespace splurge
