#pragma once

#include <string>
#include <vector>

namespace splurge {

// The game's front of the analytics library. Init starts it once at start-up (with crash
// collection); until then the guarded reports (OnEvent, OnUse and the level reports) are dropped.
class StatisticalSdkManager {
public:
    static constexpr const char* kConfigAddress = "Assets/sdk/analytics.json";

    // The analytics app keys of the Android and iOS builds (32 lowercase hexadecimal digits each),
    // read from the build configuration by Init.
    static std::string androidAppId;
    static std::string iosAppId;
    static bool isInit;

    // Starts the library for the build channel `channelId`.
    static void Init(const std::string& channelId);
    // The parts joined with "/" are the event's name; the stage is "@last".
    static void OnEvent(const std::vector<std::string>& msg);
    static void OnUse(const std::string& name, int count);
    static void StartLevel(const std::string& name);
    static void EndLevel(const std::string& name, bool success);
    static void FailLevel(const std::string& name);
    static void OnBalance(const std::string& name, const std::string& item, int count);
    static std::string GetOnLineConfig(const std::string& name);

    // "a/b/c" from {"a", "b", "c"}.
    static std::string JoinEventName(const std::vector<std::string>& msg);
};

}  // namespace splurge
