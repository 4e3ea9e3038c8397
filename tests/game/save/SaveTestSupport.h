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

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/FieldAccess.h"
#include "game/flow/SettingData.h"
#include "game/save/SaveManager.h"
#include "MemorySave.h"

namespace splurge {
// Records are equal when their stored data is.
inline bool operator==(const SettingData& a, const SettingData& b) {
    return engine::ToJsonValue(a) == engine::ToJsonValue(b);
}
}  // namespace splurge

namespace splurge::test {

// Collects log lines from every thread while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogType type, const std::string& text) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(type, text);
        });
    }
    ~LogCapture() { engine::Log::SetSink(previous_); }

    // Lines of this type that start with `prefix`.
    int Count(engine::LogType type, const std::string& prefix) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
            return line.first == type && line.second.starts_with(prefix);
        }));
    }
    bool Has(engine::LogType type, const std::string& prefix) const { return Count(type, prefix) > 0; }
    int Errors() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                              [](const auto& line) { return line.first == engine::LogType::Error; }));
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<engine::LogType, std::string>> lines_;
    engine::Log::Sink previous_;
};

// A fresh directory, removed with its content at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "save-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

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
    R"("inputPosition":0.5,"alreadySetLanguage":false,"OnRefreshSettingEvent":null})";

// The save manager over in-memory storage, as in a new process (counter 0, no handlers).
class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveManager::saveMethodFactory = [storage = storage](SavingMethod) {
            return std::make_unique<MemorySave>(storage);
        };
        SaveManager::saveCount = 0;
        SaveManager::usingOldFile.Add([this] { ++usingOldFileRaised; });
        SaveManager::dataCrash.Add([this] { ++dataCrashRaised; });
    }
    void TearDown() override {
        SaveManager::usingOldFile.Clear();
        SaveManager::dataCrash.Clear();
        SaveManager::saveMethodFactory = nullptr;
    }

    // Init, then forget the calls it made, so a test sees only those of the operation it runs.
    void Init() {
        SaveManager::Init();
        storage->calls.clear();
    }
    std::string Text(const std::string& name) const {
        auto it = storage->texts.find(name);
        return it == storage->texts.end() ? "<none>" : it->second;
    }
    std::vector<std::string> Calls() const { return storage->calls; }

    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    LogCapture log;
    int usingOldFileRaised = 0;
    int dataCrashRaised = 0;
};

}  // namespace splurge::test
