#include "app/SaveCommand.h"

#include <cstdio>
#include <filesystem>

#include "app/DataDirectoryLock.h"
#include "app/SavingMethodSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/Excerpt.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "game/save/SaveManager.h"

namespace splurge {
namespace {

constexpr const char* kSaveUsage = "usage: save export DIR | save import FILE | save wipe --yes";

// One line, whatever the paths and texts in it hold.
int Report(int status, const std::string& line) {
    std::printf("%s\n", engine::Escaped(line).c_str());
    std::fflush(stdout);
    return status;
}

// How a command may touch the data directory.
enum class Access { ReadOnly, Writes };

// Runs `operation` on the save data of `dataDir`; a read-only run changes no file there.
template <class Operation>
int RunOnData(const std::string& dataDir, std::optional<double> clock, Access access, Operation operation) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec))
        return Report(1, "the data directory " + dataDir + " does not exist; nothing was done");
    // Held until the command ends: a game or another command on the directory would undo its work.
    auto lock = DataDirectoryLock::Take(
        dataDir, access == Access::ReadOnly ? DataDirectoryLock::Use::Reads : DataDirectoryLock::Use::Writes);
    if (!lock) return Report(1, lock.error());
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.prefsReadOnly = access == Access::ReadOnly;
    if (clock) config.clock = std::make_unique<engine::SimulatedClock>(*clock, [] { return 0.0; });
    auto method = SavingMethodFromEnvironment();
    if (!method) return Report(2, method.error());
    engine::Engine engine(std::move(config));
    SaveManager save;
    save.savingMethod = *method;
    // Each operation reads storage itself: the export and the import begin with an Init, the wipe
    // makes back-ends of its own.
    auto [status, line] = operation(engine, save);
    return Report(status, line);
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir,
                   std::optional<double> clock) {
    std::vector<std::string> words = args;
    if (!words.empty() && words.front() == "save") words.erase(words.begin());
    const std::string verb = words.empty() ? "" : words.front();

    if (verb == "export" && words.size() == 2) {
        const std::string dir = words[1];
        return RunOnData(dataDir, clock, Access::ReadOnly, [&](engine::Engine&, SaveManager& save) {
            engine::Result<std::string> file = save.ExportData(dir);
            return file ? std::pair(0, "exported save data to " + *file)
                        : std::pair(1, "export failed: " + file.error());
        });
    }
    if (verb == "import" && words.size() == 2) {
        const std::string file = words[1];
        return RunOnData(dataDir, clock, Access::Writes, [&](engine::Engine&, SaveManager& save) {
            engine::Status imported = save.ImportData(file);
            return imported ? std::pair(0, "imported save data from " + file)
                            : std::pair(1, "import failed: " + imported.error());
        });
    }
    if (verb == "wipe" && words.size() == 2 && words[1] == "--yes") {
        return RunOnData(dataDir, clock, Access::Writes, [&](engine::Engine& engine, SaveManager& save) {
            if (!engine.prefs().saving())
                return std::pair(
                    1, "wipe failed: " + engine.prefs().path() + " cannot be read; nothing was deleted");
            engine::Status wiped = save.DeleteLocalDataOutsideGame();
            // The preference store's wipe is not saved by the wipe itself.
            if (wiped && !engine.prefs().Save())
                wiped = engine::Status::Failure("the preference store could not be written");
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
