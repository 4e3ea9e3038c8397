/*
 * Loads the analytics library at run time, calls its C functions by name and reads back the lines
 * they write. Set-up directs the library to the test's own temporary directory before a report is
 * made, and a later call can move the following reports elsewhere.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/json/JsonReader.h"
#include "support/AnalyticsFile.h"
#include "support/TempDir.h"

namespace {

// The analytics library, opened on its own.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves the library's functions at once, so a missing one fails here with a
        // message, not at some later call. RTLD_LOCAL keeps its symbols out of the global scope,
        // so the tests reach them through the handle.
        handle = ::dlopen(SPLURGE_LOGGER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << ::dlerror();
        ASSERT_EQ(Fn<int(const char*)>("logger_setStorageDir")(dir.str().c_str()), 0);
    }
    void TearDown() override {
        // Later tests of this process write elsewhere; the library itself stays loaded.
        if (handle) ::dlclose(handle);
    }
    // dlsym knows only the name, so nothing checks Signature against the real function; a wrong
    // one is undefined behaviour at the call. It has to match the C declaration exactly.
    template <class Signature>
    Signature* Fn(const char* name) {
        auto* fn = reinterpret_cast<Signature*>(::dlsym(handle, name));
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }

    testsupport::TempDir dir{"splurge-logger"};
    void* handle = nullptr;
};

TEST_F(LoggerTest, EachReportIsOneLineWithTheFunctionsNameAndItsArgumentsInOrder) {
    Fn<void()>("logger_onStart")();
    Fn<void(const char*, const char*)>("logger_onEvent")("广告/视频", "@last");
    Fn<void(const char*, const char*, int, float, const char*)>("logger_onBuy")("shop", "gem", 3, 1.5f,
                                                                                "@last");
    // Passed as an int but written as a bool: 0 gives false here, and the final 1 of the next call
    // gives true, while its -1 stays a number.
    Fn<void(int)>("logger_onPassFail")(0);
    Fn<void(const char*, int, int)>("logger_setStatus")("k", -1, 1);
    // A null string is reported as null and still counts as success.
    EXPECT_EQ(Fn<int(const char*)>("logger_onSubStart")(nullptr), 0);
    EXPECT_EQ(testsupport::AnalyticsLines(dir.path()),
              (std::vector<std::string>{R"({"fn":"logger_onStart","args":[]})",
                                        R"({"fn":"logger_onEvent","args":["广告/视频","@last"]})",
                                        R"({"fn":"logger_onBuy","args":["shop","gem",3,1.5,"@last"]})",
                                        R"({"fn":"logger_onPassFail","args":[false]})",
                                        R"({"fn":"logger_setStatus","args":["k",-1,true]})",
                                        R"({"fn":"logger_onSubStart","args":[null]})"}));
}

TEST_F(LoggerTest, ReportsFromSeveralThreadsAtOnceNeverInterleave) {
    // Looked up once, before the threads start, so they share nothing but the function itself.
    auto* onError = Fn<void(const char*, const char*)>("logger_onError");
    constexpr int kThreads = 8, kReports = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([onError, t] {
            // Longer than a pipe's atomic size, so only whole-line writes keep them apart.
            const std::string text(6000, static_cast<char>('a' + t));
            for (int i = 0; i < kReports; ++i) onError("Exception", text.c_str());
        });
    // Reading waits until all the threads are done, so the file must hold 8 * 200 = 1600 whole
    // lines.
    for (auto& t : threads) t.join();
    const auto lines = testsupport::AnalyticsLines(dir.path());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kReports));
    for (const std::string& line : lines) {
        auto json = engine::ParseJson(line);
        ASSERT_TRUE(json) << line.substr(0, 80);
        const std::string& text = json->asObject().Find("args")->asArray()[1].asString();
        // Each thread writes one letter of its own, so a text made of pieces from two threads, or
        // one cut short, differs from 6000 copies of its first letter.
        EXPECT_EQ(text, std::string(6000, text[0]));
    }
}

TEST_F(LoggerTest, ANewStorageDirectoryTakesTheFollowingReports) {
    testsupport::TempDir other{"splurge-logger-other"};
    Fn<void()>("logger_onStart")();
    ASSERT_EQ(Fn<int(const char*)>("logger_setStorageDir")(other.str().c_str()), 0);
    Fn<void()>("logger_onEnd")();
    // The first directory keeps its line and gets nothing more; the second holds only what came
    // after the switch.
    EXPECT_EQ(testsupport::AnalyticsLines(dir.path()),
              std::vector<std::string>{R"({"fn":"logger_onStart","args":[]})"});
    EXPECT_EQ(testsupport::AnalyticsLines(other.path()),
              std::vector<std::string>{R"({"fn":"logger_onEnd","args":[]})"});
    // A directory that doesn't exist is refused with -1, not created.
    EXPECT_EQ(Fn<int(const char*)>("logger_setStorageDir")("/nonexistent/dir"), -1);
}

}  // namespace
