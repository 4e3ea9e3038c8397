#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "MemorySave.h"
#include "engine/core/Log.h"
#include "engine/json/FieldAccess.h"
#include "engine/runtime/Engine.h"
#include "game/context/SettingData.h"
#include "game/save/SaveManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace splurge {
// Records are equal when their stored data is.
inline bool operator==(const SettingData& a, const SettingData& b) {
    return engine::ToJsonValue(a) == engine::ToJsonValue(b);
}
}  // namespace splurge

namespace splurge::test {

using testsupport::LogCapture;
using testsupport::TempDir;

inline engine::EngineConfig DataDirConfig(const std::string& dataDir) {
    engine::EngineConfig config;
    config.dataDir = dataDir;
    return config;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The game's settings record: the main user of the save manager.
using SettingsLike = SettingData;

inline const std::string kDefaultSettingsJson =
    R"({"soundVolume":0.5,"musicVolume":0.5,"language":"cn","resolution":2,"targetFps":60,)"
    R"("openScreenEffect":true,"shake":false,"inputTransparent":0.800000011920929,"inputSize":0.5,)"
    R"("inputPosition":0.5,"alreadySetLanguage":false,"OnRefreshSettingEvent":null,)"
    R"("vibration":false,"cameraShake":true,"showFrameTime":false,"fullscreen":false})";

// A save manager over in-memory storage, as in a new process (counter 0).
class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        NewProcess();
        manager_->usingOldFile.Add([this] { ++usingOldFileRaised; });
        manager_->dataCrash.Add([this] { ++dataCrashRaised; });
    }

    SaveManager& save() { return *manager_; }
    // The next process on the same storage: a manager of its own, with its counter at 0 and no
    // handlers.
    void NewProcess() {
        manager_ = std::make_unique<SaveManager>();
        Configure(*manager_);
    }
    // Each manager stores in memory, unless a fixture picks a back-end of the engine.
    virtual void Configure(SaveManager& manager) {
        manager.saveMethodFactory = [storage = storage](SavingMethod) {
            return std::make_unique<MemorySave>(storage);
        };
    }
    // Init, then forget the calls it made, so a test sees only those of the operation it runs.
    void Init() {
        save().Init();
        storage->calls.clear();
    }
    std::string Text(const std::string& name) const {
        auto it = storage->texts.find(name);
        return it == storage->texts.end() ? "<none>" : it->second;
    }
    std::vector<std::string> Calls() const { return storage->calls; }

    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::unique_ptr<SaveManager> manager_;
    LogCapture log;
    int usingOldFileRaised = 0;
    int dataCrashRaised = 0;
};

}  // namespace splurge::test
