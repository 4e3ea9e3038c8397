#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/services/CrashHandler.h"
#include "sdk/analytics/api/JavaBridge.h"

namespace splurge::Korvane {

enum class DEBUG_LOG_MODE : int32_t { OFF = 0, LOGCAT = 1, FILE = 2, ALL = 3 };
enum class DEBUG_LOG_LEVEL : int32_t { VERBOSE = 0, INFO = 1, WARN = 2, ERROR = 3 };

// Maps each call of the game onto one call of the analytics library. Its Java face (the class
// com.korvane.AppLogger through the Java bridge) takes "init" and "getOnlineConfig"; every other
// call goes to the C function "logger_" + the method's name in the native library (LoggerLibrary).
// A missing Java side or native library is logged once and its calls are skipped. One per run: it
// holds the run's Java class, life-cycle state and crash collector.
class AppLogger {
public:
    AppLogger() = default;
    AppLogger(const AppLogger&) = delete;
    AppLogger& operator=(const AppLogger&) = delete;

    static constexpr const char* STAGE_NULL = "@null";
    static constexpr const char* STAGE_MAX = "@max";
    static constexpr const char* STAGE_LAST = "@last";
    static constexpr const char* STAGE_CURRENT = "@current";
    static constexpr const char* kJavaClass = "com.korvane.AppLogger";

    bool bInited = false;
    std::shared_ptr<sdk::JavaClass> tt_cls;
    // The last pause state the engine reported (the life-cycle object's).
    bool pauseStatus = false;
    CrashHandler crashHandler{*this};

    // Once per run: the Java "init"(activity, appKey, appChannel), then the life-cycle object,
    // which reports onStart at once.
    void init(const std::string& appKey, const std::string& appChannel);
    std::string getOnlineConfig(const std::string& param, const std::string& def);

    void setDebugLog(DEBUG_LOG_MODE mode, DEBUG_LOG_LEVEL level);
    void setSessionInterval(int v);
    void setOnline(bool bOnline);
    // Switches on the crash collector first.
    void enableCrashReport();
    void enableOnlineConfig();
    void onStart();
    void onEnd();
    void onExit();
    void onSubStart(const std::string& stage);
    void onSubEnd(const std::string& stage);
    void onPassFail(bool bPass);
    void onEvent(const std::string& name, const std::string& stage);
    void onBalance(const std::string& name, const std::string& item, int value, const std::string& stage);
    void onLevelUp(const std::string& name, const std::string& oldLevel, const std::string& newLevel,
                   const std::string& stage);
    void onBuy(const std::string& service, const std::string& item, int count, float value,
               const std::string& stage);
    void onUse(const std::string& item, int count, const std::string& stage);
    void onExchange(const std::string& item, int count, const std::string& stage);
    void onCollect(const std::string& item, int count, const std::string& stage);
    void onReward(const std::string& item, int count, const std::string& stage);
    void onShare(const std::string& service, const std::string& item, const std::string& stage);
    // From any thread (the crash collector).
    void onError(const std::string& type, const std::string& msg);
    void clearStatus();
    void setStatus(const std::string& key, int value, bool bAutoConvert);
    void setUser(const std::string& level, int age, const std::string& gender, const std::string& userId,
                 const std::string& userService);
};

}  // namespace splurge::Korvane
