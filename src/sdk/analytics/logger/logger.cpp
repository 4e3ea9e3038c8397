/*
 * Turns each C call into one JSON line holding the function's name and its arguments. The entry
 * points wrap their parameters in Arg values and hand them to Report, which formats them in a
 * local JsonLine and appends it to the shared descriptor g_fd. That descriptor is the only state
 * shared between calls, and logger_setStorageDir has to succeed before any report reaches a file.
 * Until then reports are still formatted, but Append refuses the descriptor -1 and the line is
 * dropped.
 */
#include "sdk/analytics/logger/logger.h"

#include <unistd.h>

#include <atomic>
#include <initializer_list>
#include <string_view>

#include "sdk/analytics/jsonline/JsonLine.h"

namespace {

// The descriptor reports are appended to; -1 until a storage directory is set. A later directory
// is swapped in behind the same number with dup2, so a report running meanwhile never writes to a
// closed descriptor.
std::atomic<int> g_fd{-1};

// One argument of a report.
struct Arg {
    // Tells which of the members below holds the value; Bool shares `i` with Int.
    enum class Kind { String, Int, Bool, Float } kind;
    const char* s = nullptr;
    int32_t i = 0;
    float f = 0;
};
// Keeps only the pointer, so the text must stay valid until Report returns.
Arg S(const char* s) {
    return {Arg::Kind::String, s};
}
Arg I(int32_t i) {
    return {Arg::Kind::Int, nullptr, i};
}
Arg B(int32_t b) {
    return {Arg::Kind::Bool, nullptr, b};
}
Arg F(float f) {
    return {Arg::Kind::Float, nullptr, 0, f};
}

// Writes the arguments in list order and ignores a failed append, so callers never learn of a lost
// line. For example, logger_onBuy("s", "gem", 3, 1.5f, nullptr) gives
// {"fn":"logger_onBuy","args":["s","gem",3,1.5,null]}.
void Report(std::string_view fn, std::initializer_list<Arg> args = {}) {
    sdk::JsonLine line(fn);
    for (const Arg& a : args) {
        switch (a.kind) {
            case Arg::Kind::String:
                line.String(a.s);
                break;
            case Arg::Kind::Int:
                line.Int(a.i);
                break;
            case Arg::Kind::Bool:
                // Any value but 0 is written as true, so 2 does not reach the file as a number.
                line.Bool(a.i != 0);
                break;
            case Arg::Kind::Float:
                line.Float(a.f);
                break;
        }
    }
    (void)line.Append(g_fd.load());
}

}  // namespace

extern "C" {

int logger_setStorageDir(const char* dir) {
    // Checked first because a string_view must not be made from a null pointer.
    if (!dir) return -1;
    const int fd = sdk::OpenAnalyticsFile(dir);
    if (fd < 0) return -1;
    int expected = -1;
    // The first successful call hands its descriptor to g_fd, which keeps that number from then
    // on. When the exchange fails, `expected` receives the number in use.
    if (g_fd.compare_exchange_strong(expected, fd)) return 0;
    // With 5 in use and 7 just opened, 5 is made to refer to the new file and 7 is closed. If dup2
    // fails, reports keep going to the old file.
    const int rc = ::dup2(fd, expected);
    ::close(fd);
    return rc < 0 ? -1 : 0;
}

// Here and below, the name is repeated by hand and the values are written without labels, so a
// reader of the file depends on both the spelling and the argument order.
void logger_setDebugLog(int32_t mode, int32_t level) {
    Report("logger_setDebugLog", {I(mode), I(level)});
}
void logger_setSessionInterval(int32_t v) {
    Report("logger_setSessionInterval", {I(v)});
}
void logger_setOnline(int32_t bOnline) {
    Report("logger_setOnline", {B(bOnline)});
}
void logger_enableCrashReport(void) {
    Report("logger_enableCrashReport");
}
void logger_enableOnlineConfig(void) {
    Report("logger_enableOnlineConfig");
}
void logger_onStart(void) {
    Report("logger_onStart");
}
void logger_onEnd(void) {
    Report("logger_onEnd");
}
void logger_onExit(void) {
    Report("logger_onExit");
}
// The answer is 0 whether or not the line was written.
int32_t logger_onSubStart(const char* stage) {
    Report("logger_onSubStart", {S(stage)});
    return 0;
}
void logger_onSubEnd(const char* stage) {
    Report("logger_onSubEnd", {S(stage)});
}
void logger_onPassFail(int32_t bPass) {
    Report("logger_onPassFail", {B(bPass)});
}
void logger_onEvent(const char* name, const char* stage) {
    Report("logger_onEvent", {S(name), S(stage)});
}
void logger_onBalance(const char* name, const char* item, int32_t value, const char* stage) {
    Report("logger_onBalance", {S(name), S(item), I(value), S(stage)});
}
void logger_onLevelUp(const char* name, const char* oldLevel, const char* newLevel, const char* stage) {
    Report("logger_onLevelUp", {S(name), S(oldLevel), S(newLevel), S(stage)});
}
void logger_onBuy(const char* service, const char* item, int32_t count, float value, const char* stage) {
    Report("logger_onBuy", {S(service), S(item), I(count), F(value), S(stage)});
}
void logger_onUse(const char* item, int32_t count, const char* stage) {
    Report("logger_onUse", {S(item), I(count), S(stage)});
}
void logger_onExchange(const char* item, int32_t count, const char* stage) {
    Report("logger_onExchange", {S(item), I(count), S(stage)});
}
void logger_onCollect(const char* item, int32_t count, const char* stage) {
    Report("logger_onCollect", {S(item), I(count), S(stage)});
}
void logger_onReward(const char* item, int32_t count, const char* stage) {
    Report("logger_onReward", {S(item), I(count), S(stage)});
}
void logger_onShare(const char* service, const char* item, const char* stage) {
    Report("logger_onShare", {S(service), S(item), S(stage)});
}
// Both texts count towards the stack buffer after escaping, where a single control byte can grow
// to six characters.
void logger_onError(const char* type, const char* msg) {
    Report("logger_onError", {S(type), S(msg)});
}
void logger_clearStatus(void) {
    Report("logger_clearStatus");
}
// Only the last argument is written as a bool; `value` stays a number even when it is 0 or 1.
void logger_setStatus(const char* key, int32_t value, int32_t bAutoConvert) {
    Report("logger_setStatus", {S(key), I(value), B(bAutoConvert)});
}
void logger_setUser(const char* level, int32_t age, const char* gender, const char* userId,
                    const char* userService) {
    Report("logger_setUser", {S(level), I(age), S(gender), S(userId), S(userService)});
}

}  // extern "C"
