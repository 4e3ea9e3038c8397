#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/analytics/api/JavaBridge.h"

namespace splurge::Korvane {

enum class DEBUG_LOG_MODE : int32_t { OFF = 0, LOGCAT = 1, FILE = 2, ALL = 3 };
enum class DEBUG_LOG_LEVEL : int32_t { VERBOSE = 0, INFO = 1, WARN = 2, ERROR = 3 };

// Maps each call of the game onto one call of the analytics library. Its Java face (the class
// com.korvane.AppLogger through the Java bridge) takes "init" and "getOnlineConfig"; every other
// call goes to the C function "logger_" + the method's name in the native library (LoggerLibrary).
// A missing Java side or native library is logged once and its calls are skipped.
class AppLogger {
public:
    static constexpr const char* STAGE_NULL = "@null";
    static constexpr const char* STAGE_MAX = "@max";
    static constexpr const char* STAGE_LAST = "@last";
    static constexpr const char* STAGE_CURRENT = "@current";
    static constexpr const char* kJavaClass = "com.korvane.AppLogger";

    static bool bInited;
    static std::shared_ptr<sdk::JavaClass> tt_cls;

    // Once per run: the Java "init"(activity, appKey, appChannel), then the life-cycle object,
    // which reports onStart at once.
    static void init(const std::string& appKey, const std::string& appChannel);
    static std::string getOnlineConfig(const std::string& param, const std::string& def);

    static void setDebugLog(DEBUG_LOG_MODE mode, DEBUG_LOG_LEVEL level);
    static void setSessionInterval(int v);
    static void setOnline(bool bOnline);
    // Switches on the crash collector first.
    static void enableCrashReport();
    static void enableOnlineConfig();
    static void onStart();
    static void onEnd();
    static void onExit();
    static void onSubStart(const std::string& stage);
    static void onSubEnd(const std::string& stage);
    static void onPassFail(bool bPass);
    static void onEvent(const std::string& name, const std::string& stage);
    static void onBalance(const std::string& name, const std::string& item, int value,
                          const std::string& stage);
    static void onLevelUp(const std::string& name, const std::string& oldLevel, const std::string& newLevel,
                          const std::string& stage);
    static void onBuy(const std::string& service, const std::string& item, int count, float value,
                      const std::string& stage);
    static void onUse(const std::string& item, int count, const std::string& stage);
    static void onExchange(const std::string& item, int count, const std::string& stage);
    static void onCollect(const std::string& item, int count, const std::string& stage);
    static void onReward(const std::string& item, int count, const std::string& stage);
    static void onShare(const std::string& service, const std::string& item, const std::string& stage);
    // From any thread (the crash collector).
    static void onError(const std::string& type, const std::string& msg);
    static void clearStatus();
    static void setStatus(const std::string& key, int value, bool bAutoConvert);
    static void setUser(const std::string& level, int age, const std::string& gender,
                        const std::string& userId, const std::string& userService);
};

}  // namespace splurge::Korvane
