#pragma once

#include <string>
#include <vector>

#include "game/services/AppLogger.h"

namespace splurge {

// The game's front of the analytics library. Init starts it once at start-up (with crash
// collection); until then the guarded reports (OnEvent, OnUse and the level reports) are dropped.
// One per run: the context's.
class StatisticalSdkManager {
public:
    static constexpr const char* kConfigAddress = "Assets/sdk/analytics.json";

    // The analytics app keys of the Android and iOS builds (32 lowercase hexadecimal digits each),
    // read from the build configuration by Init.
    std::string androidAppId;
    std::string iosAppId;
    bool isInit = false;
    Korvane::AppLogger appLogger;

    // Starts the library for the build channel `channelId`.
    void Init(const std::string& channelId);
    // The parts joined with "/" are the event's name; the stage is "@last".
    void OnEvent(const std::vector<std::string>& msg);
    void OnUse(const std::string& name, int count);
    void StartLevel(const std::string& name);
    void EndLevel(const std::string& name, bool success);
    void FailLevel(const std::string& name);
    void OnBalance(const std::string& name, const std::string& item, int count);
    std::string GetOnLineConfig(const std::string& name);

    // "a/b/c" from {"a", "b", "c"}.
    static std::string JoinEventName(const std::vector<std::string>& msg);
};

}  // namespace splurge
