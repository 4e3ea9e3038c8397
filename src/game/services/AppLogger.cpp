/*
 * Forwards analytics calls to two back ends: a Java class reached through sdk::JavaBridge and a
 * native logger library whose functions are chosen by a LoggerFunction id. init finds the Java
 * class, gives the library its storage directory and creates the scene object that carries
 * AppLoggerBehaviour. After that, getOnlineConfig asks the Java class, and the other methods pass
 * their arguments to the library as plain C values. The function type written at each library call
 * has to match the function behind the id, since the id alone does not carry the signature.
 */
#include "game/services/AppLogger.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/services/AppLoggerBehaviour.h"
#include "game/services/CrashHandler.h"
#include "game/services/LoggerLibrary.h"

namespace splurge::Korvane {
namespace {

using F = LoggerFunction;

// Strings cross as NUL-terminated UTF-8 that lives for the call; bools as ints 0 or 1.
int32_t Flag(bool b) {
    return b ? 1 : 0;
}

}  // namespace

void AppLogger::init(const std::string& appKey, const std::string& appChannel) {
    // A repeated call stops here, so the Java init does not run twice and no second
    // AppLoggerBehaviour object appears.
    if (bInited) {
        engine::Log::Warning("AppLogger.init不可以被多次调用，请检查代码");
        return;
    }
    // Set before the work rather than after it, so a set-up that fails partway is not tried again.
    bInited = true;
    sdk::JavaBridge* bridge = sdk::JavaBridge::HasCurrent() ? &sdk::JavaBridge::Current() : nullptr;
    // Null is passed down the chain: no bridge gives no player class, and no player class gives no
    // activity.
    std::shared_ptr<sdk::JavaClass> player =
        bridge ? bridge->FindClass(sdk::JavaBridge::kPlayerClass) : nullptr;
    std::shared_ptr<sdk::JavaObject> activity = player ? player->GetStaticObject("currentActivity") : nullptr;
    // Kept in a member because getOnlineConfig needs it later; null there means that no Java side
    // is available.
    tt_cls = bridge ? bridge->FindClass(kJavaClass) : nullptr;
    if (tt_cls)
        tt_cls->CallStatic("init", {activity, appKey, appChannel});
    else
        engine::Log::Error(std::string("analytics: no Java class ") + kJavaClass + "; its calls are skipped");
    // The desktop library learns where its file goes; the Android one learns it from the activity.
    const std::string& dataDir = engine::Application::Current().dataDir();
    // A result other than 0 is logged and init carries on, so a directory that cannot be written
    // does not stop the game.
    if (LoggerLibrary::Call<int32_t(const char*)>(F::setStorageDir, dataDir.c_str()) != 0)
        engine::Log::Error("analytics: cannot append to analytics.jsonl in " + dataDir);
    // Created last, so whatever the component does with the logger comes after both back ends have
    // been set up.
    engine::GameObject& object = engine::Scene::Current().CreateGameObject("AppLoggerBehaviour");
    object.AddComponent<AppLoggerBehaviour>(*this);
}

std::string AppLogger::getOnlineConfig(const std::string& param, const std::string& def) {
    // Before init, or without the Java class, the caller's own default comes back, so a caller
    // needs no separate check.
    if (!tt_cls) return def;
    return tt_cls->CallStaticString("getOnlineConfig", {param, def});
}

void AppLogger::setDebugLog(DEBUG_LOG_MODE mode, DEBUG_LOG_LEVEL level) {
    // The enums cross as numbers, so their numeric values are part of the agreement with the
    // library; reordering the enumerators would change what it receives.
    LoggerLibrary::Call<void(int32_t, int32_t)>(F::setDebugLog, static_cast<int32_t>(mode),
                                                static_cast<int32_t>(level));
}

void AppLogger::setSessionInterval(int v) {
    // Forwarded as given, with no range check here; zero and negative values reach the library
    // too.
    LoggerLibrary::Call<void(int32_t)>(F::setSessionInterval, v);
}

void AppLogger::setOnline(bool bOnline) {
    LoggerLibrary::Call<void(int32_t)>(F::setOnline, Flag(bOnline));
}

void AppLogger::enableCrashReport() {
    // The handler on this side is set up first, then the library's crash reporting is switched on.
    crashHandler.Init();
    LoggerLibrary::Call<void()>(F::enableCrashReport);
}

void AppLogger::enableOnlineConfig() {
    LoggerLibrary::Call<void()>(F::enableOnlineConfig);
}

void AppLogger::onStart() {
    LoggerLibrary::Call<void()>(F::onStart);
}

void AppLogger::onEnd() {
    LoggerLibrary::Call<void()>(F::onEnd);
}

void AppLogger::onExit() {
    LoggerLibrary::Call<void()>(F::onExit);
}

// The type names an int32_t result, unlike the one for onSubEnd, and the cast to void discards it
// on purpose.
void AppLogger::onSubStart(const std::string& stage) {
    (void)LoggerLibrary::Call<int32_t(const char*)>(F::onSubStart, stage.c_str());
}

void AppLogger::onSubEnd(const std::string& stage) {
    LoggerLibrary::Call<void(const char*)>(F::onSubEnd, stage.c_str());
}

void AppLogger::onPassFail(bool bPass) {
    LoggerLibrary::Call<void(int32_t)>(F::onPassFail, Flag(bPass));
}

void AppLogger::onEvent(const std::string& name, const std::string& stage) {
    LoggerLibrary::Call<void(const char*, const char*)>(F::onEvent, name.c_str(), stage.c_str());
}

void AppLogger::onBalance(const std::string& name, const std::string& item, int value,
                          const std::string& stage) {
    // The number sits between the strings: name, item, value, stage.
    LoggerLibrary::Call<void(const char*, const char*, int32_t, const char*)>(
        F::onBalance, name.c_str(), item.c_str(), value, stage.c_str());
}

void AppLogger::onLevelUp(const std::string& name, const std::string& oldLevel, const std::string& newLevel,
                          const std::string& stage) {
    // All four arguments have the same type, so the compiler cannot catch a swapped pair; keep the
    // order name, old level, new level, stage.
    LoggerLibrary::Call<void(const char*, const char*, const char*, const char*)>(
        F::onLevelUp, name.c_str(), oldLevel.c_str(), newLevel.c_str(), stage.c_str());
}

void AppLogger::onBuy(const std::string& service, const std::string& item, int count, float value,
                      const std::string& stage) {
    // The count crosses as an integer and the value as a float: 2 items at 9.5 are sent as 2 and
    // 9.5f, with no multiplication here.
    LoggerLibrary::Call<void(const char*, const char*, int32_t, float, const char*)>(
        F::onBuy, service.c_str(), item.c_str(), count, value, stage.c_str());
}

void AppLogger::onUse(const std::string& item, int count, const std::string& stage) {
    // onUse, onExchange, onCollect and onReward share this signature and differ only in the id, so
    // a copied line with the wrong id would still compile.
    LoggerLibrary::Call<void(const char*, int32_t, const char*)>(F::onUse, item.c_str(), count,
                                                                 stage.c_str());
}

void AppLogger::onExchange(const std::string& item, int count, const std::string& stage) {
    LoggerLibrary::Call<void(const char*, int32_t, const char*)>(F::onExchange, item.c_str(), count,
                                                                 stage.c_str());
}

void AppLogger::onCollect(const std::string& item, int count, const std::string& stage) {
    LoggerLibrary::Call<void(const char*, int32_t, const char*)>(F::onCollect, item.c_str(), count,
                                                                 stage.c_str());
}

void AppLogger::onReward(const std::string& item, int count, const std::string& stage) {
    LoggerLibrary::Call<void(const char*, int32_t, const char*)>(F::onReward, item.c_str(), count,
                                                                 stage.c_str());
}

void AppLogger::onShare(const std::string& service, const std::string& item, const std::string& stage) {
    // Three strings of one type again: service, item and stage have to stay in this order.
    LoggerLibrary::Call<void(const char*, const char*, const char*)>(F::onShare, service.c_str(),
                                                                     item.c_str(), stage.c_str());
}

void AppLogger::onError(const std::string& type, const std::string& msg) {
    LoggerLibrary::Call<void(const char*, const char*)>(F::onError, type.c_str(), msg.c_str());
}

void AppLogger::clearStatus() {
    LoggerLibrary::Call<void()>(F::clearStatus);
}

void AppLogger::setStatus(const std::string& key, int value, bool bAutoConvert) {
    // Two integers follow the key, first the value and then the flag: a value of 7 with
    // bAutoConvert true crosses as 7, 1.
    LoggerLibrary::Call<void(const char*, int32_t, int32_t)>(F::setStatus, key.c_str(), value,
                                                             Flag(bAutoConvert));
}

void AppLogger::setUser(const std::string& level, int age, const std::string& gender,
                        const std::string& userId, const std::string& userService) {
    // The age is the only number, in second place among four strings. An empty string crosses as a
    // pointer to a lone NUL, not as a null pointer.
    LoggerLibrary::Call<void(const char*, int32_t, const char*, const char*, const char*)>(
        F::setUser, level.c_str(), age, gender.c_str(), userId.c_str(), userService.c_str());
}

}  // namespace splurge::Korvane
