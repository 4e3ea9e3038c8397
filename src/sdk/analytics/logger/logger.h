#pragma once

#include <stdint.h>

// The C interface of the analytics library "logger" (liblogger.so). Every report appends one JSON
// line to the library's file: {"fn":"logger_onEvent","args":["广告/banner","@last"]}, the function's
// full name and its arguments in order (strings as strings, or null for a null pointer; ints as
// integers; bools as true or false; floats as numbers). Strings are NUL-terminated UTF-8; bools are
// ints 0 or 1. Reports may come from any thread.

#if defined(__GNUC__)
#define LOGGER_API __attribute__((visibility("default")))
#else
#define LOGGER_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Desktop configuration: reports go to "<dir>/analytics.jsonl" from now on. Answers 0, or -1 when
// the file cannot be opened (reports are then dropped until a call succeeds).
LOGGER_API int logger_setStorageDir(const char* dir);

LOGGER_API void logger_setDebugLog(int32_t mode, int32_t level);
LOGGER_API void logger_setSessionInterval(int32_t v);
LOGGER_API void logger_setOnline(int32_t bOnline);
LOGGER_API void logger_enableCrashReport(void);
LOGGER_API void logger_enableOnlineConfig(void);
LOGGER_API void logger_onStart(void);
LOGGER_API void logger_onEnd(void);
LOGGER_API void logger_onExit(void);
LOGGER_API int32_t logger_onSubStart(const char* stage);
LOGGER_API void logger_onSubEnd(const char* stage);
LOGGER_API void logger_onPassFail(int32_t bPass);
LOGGER_API void logger_onEvent(const char* name, const char* stage);
LOGGER_API void logger_onBalance(const char* name, const char* item, int32_t value, const char* stage);
LOGGER_API void logger_onLevelUp(const char* name, const char* oldLevel, const char* newLevel,
                                 const char* stage);
LOGGER_API void logger_onBuy(const char* service, const char* item, int32_t count, float value,
                             const char* stage);
LOGGER_API void logger_onUse(const char* item, int32_t count, const char* stage);
LOGGER_API void logger_onExchange(const char* item, int32_t count, const char* stage);
LOGGER_API void logger_onCollect(const char* item, int32_t count, const char* stage);
LOGGER_API void logger_onReward(const char* item, int32_t count, const char* stage);
LOGGER_API void logger_onShare(const char* service, const char* item, const char* stage);
// Formats in a buffer on the stack and takes no lock when the line fits in JsonLine's buffer, so
// the crash collector may call it from a fatal-signal handler.
LOGGER_API void logger_onError(const char* type, const char* msg);
LOGGER_API void logger_clearStatus(void);
LOGGER_API void logger_setStatus(const char* key, int32_t value, int32_t bAutoConvert);
LOGGER_API void logger_setUser(const char* level, int32_t age, const char* gender, const char* userId,
                               const char* userService);

#ifdef __cplusplus
}
#endif
