/*
 * Tests how errors are collected, merged, handed out and reported, whether they come from direct
 * calls, log lines, two threads or a process that really dies. Most tests feed crashHandler and
 * compare its list in memory with the onError lines on disk. A repeated error raises a count in
 * the list but writes no further line. The death tests can check only the disk, because the error
 * happens in a child process whose memory is gone.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "game/services/CrashHandler.h"
#include "services/ServicesTestSupport.h"

namespace splurge::Korvane {
namespace {

using Strings = std::vector<std::string>;

class CrashHandlerTest : public splurge::testing::ServicesFixture {
protected:
    static constexpr const char* kDeathDirVariable = "SPLURGE_TEST_DEATH_DIR";

    void SetUp() override {
        ServicesFixture::SetUp();
        crashHandler.Init();
    }
    // If the variable stayed set, the next death test in the same process would keep it and send
    // its reports to this test's directory.
    void TearDown() override {
        ::unsetenv(kDeathDirVariable);
        ServicesFixture::TearDown();
    }
    // A death test's child runs the test again in a new process, with a data directory of its own:
    // both send their reports to the parent's.
    void ReportIntoTheParentsDirectory() {
        // The parent stores its own path; the child inherits the variable and leaves it alone, so
        // both pass the same path to setStorageDir.
        if (!std::getenv(kDeathDirVariable)) ::setenv(kDeathDirVariable, dir.str().c_str(), 1);
        ASSERT_EQ((LoggerLibrary::Call<int32_t(const char*)>(LoggerFunction::setStorageDir,
                                                             std::getenv(kDeathDirVariable))),
                  0);
    }
    // The onError reports, as "TYPE|TEXT".
    Strings Reports() const {
        Strings out;
        for (const std::string& line : Lines()) {
            auto json = engine::ParseJson(line);
            const auto& args = json->asObject().Find("args")->asArray();
            out.push_back(args[0].asString() + "|" + args[1].asString());
        }
        return out;
    }
};

// The first three errors share reason "E" and stack "T", so they make one entry, although the
// third comes in as an uncaught exception. Its count is 2 because count holds the repeats, not the
// occurrences. The fourth differs in its stack alone and opens a second entry with count 0, so
// four errors give two reports.
TEST_F(CrashHandlerTest, TheSameReasonAndStackAreOneErrorWhateverTheSource) {
    crashHandler.OnLogHandler("E", "T", engine::LogType::Exception);
    crashHandler.OnLogHandler("E", "T", engine::LogType::Exception);
    crashHandler.OnUncaughtHandler(std::make_exception_ptr(std::runtime_error("E")), "T");
    crashHandler.AddCrash("Exception", "E", "other stack");
    ASSERT_EQ(crashHandler.crash.size(), 2u);
    EXPECT_EQ(crashHandler.crash[0].type, "Exception");
    EXPECT_EQ(crashHandler.crash[0].count, 2);
    EXPECT_EQ(crashHandler.crash[1].count, 0);
    EXPECT_EQ(Reports(),
              (Strings{"Exception|E\nT\nBinary Image:\n", "Exception|E\nother stack\nBinary Image:\n"}));
}

TEST_F(CrashHandlerTest, OnlyExceptionAndAssertionLinesOfTheLogAreCollected) {
    engine::Log::Error("an error");
    engine::Log::Warning("a warning");
    engine::Log::Info("a line");
    EXPECT_TRUE(crashHandler.crash.empty());
    engine::Log::Exception("boom");
    engine::Log::Assert(false, "must hold");
    ASSERT_EQ(crashHandler.crash.size(), 2u);
    EXPECT_EQ(crashHandler.crash[0].type, "Exception");
    EXPECT_EQ(crashHandler.crash[0].reason, "boom");
    // GoogleTest's Run() is on the call chain of every test body, so an empty stack or one taken
    // on another thread would fail here.
    EXPECT_NE(crashHandler.crash[0].stack->find("testing::Test::Run()"), std::string::npos)
        << "the writer's real trace";
    EXPECT_EQ(crashHandler.crash[1].type, "Assert");
}

TEST_F(CrashHandlerTest, PopCrashHandsOutEachErrorOnceThenEmptyRecords) {
    crash_struct none = crashHandler.popCrash();
    EXPECT_EQ(none.count, 0);
    EXPECT_FALSE(none.type || none.reason || none.stack);
    // An empty pop must not move the index, or the next error added would be skipped.
    EXPECT_EQ(crashHandler.popIndex, 0);
    crashHandler.AddCrash("Exception", "first", "T");
    crashHandler.AddCrash("Assert", "second", "T");
    EXPECT_EQ(crashHandler.popCrash().reason, "first");
    EXPECT_EQ(crashHandler.popCrash().reason, "second");
    EXPECT_FALSE(crashHandler.popCrash().reason);
    // A popped error stays known: its repeat only counts.
    crashHandler.AddCrash("Exception", "first", "T");
    // Entry 0 is still "first": popping moves an index and erases nothing.
    EXPECT_EQ(crashHandler.crash[0].count, 1);
    EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(CrashHandlerTest, TheListKeepsAtMostItsBoundAndCountsTheRest) {
    const int extra = 44;
    // Adds 256 + 44 = 300 different errors. The first 256 fill the list, and the other 44 only
    // raise droppedCrashes, with one warning for them all.
    for (int i = 0; i < static_cast<int>(CrashHandler::kMaxCrashes) + extra; ++i)
        crashHandler.AddCrash("Exception", "error " + std::to_string(i), "T");
    // A repeat of a kept error is still counted when the list is full.
    crashHandler.AddCrash("Exception", "error 0", "T");
    EXPECT_EQ(crashHandler.crash.size(), CrashHandler::kMaxCrashes);
    EXPECT_EQ(crashHandler.droppedCrashes, extra);
    EXPECT_EQ(crashHandler.crash[0].count, 1);
    EXPECT_EQ(Reports().size(), CrashHandler::kMaxCrashes);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "crash collection keeps 256"), 1);
}

TEST_F(CrashHandlerTest, ErrorsFromTwoThreadsAtOnceAreEachKeptAndReportedOnce) {
    constexpr int kEach = 100;
    auto report = [this](char who) {
        for (int i = 0; i < kEach; ++i) {
            // Each error is added twice, so the second call must find the first one's entry: 200
            // entries with count 1. The leading letter keeps the threads' errors apart, and the
            // 2000-character stack makes lines long enough for mixed writes to show.
            crashHandler.AddCrash("UnHandled", std::string(1, who) + std::to_string(i),
                                  std::string(2000, who));
            crashHandler.AddCrash("UnHandled", std::string(1, who) + std::to_string(i),
                                  std::string(2000, who));
        }
    };
    std::thread a(report, 'a'), b(report, 'b');
    a.join();
    b.join();
    ASSERT_EQ(crashHandler.crash.size(), 2u * kEach);
    for (const crash_struct& c : crashHandler.crash) EXPECT_EQ(c.count, 1);
    EXPECT_EQ(Reports().size(), 2u * kEach) << "every line whole";
}

// The process ends as it would have, by the signal or by the sanitizer that handled it before.
bool Died(int status) {
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first.
    return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
}

TEST_F(CrashHandlerTest, AnExceptionThatLeavesAThreadIsReportedBeforeTheProcessEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Has to come before EXPECT_EXIT, since the child runs these same lines and must redirect its
    // reports before it dies.
    ReportIntoTheParentsDirectory();
    // An exception that leaves a thread's function calls std::terminate, so join() never returns
    // in the child.
    EXPECT_EXIT(std::thread([] { throw std::runtime_error("lost in a worker"); }).join(), Died, "");
    const Strings reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("UnHandled|lost in a worker\n")) << reports[0];
}

TEST_F(CrashHandlerTest, AFatalSignalIsReportedWithItsStackBeforeTheProcessEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ReportIntoTheParentsDirectory();
    EXPECT_EXIT(std::raise(SIGSEGV), Died, "fatal signal 11 \\(SIGSEGV\\)");
    // Dies in a child of its own, which passes over the EXPECT_EXIT above. Each child therefore
    // adds one report, and their order on disk is the order of these two statements.
    EXPECT_EXIT(std::abort(), Died, "");
    const Strings reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].starts_with("UnHandled|fatal signal 11 (SIGSEGV)\n0x")) << reports[0];
    EXPECT_TRUE(reports[0].ends_with("\nBinary Image:\n"));
    EXPECT_TRUE(reports[1].starts_with("UnHandled|fatal signal 6 (SIGABRT)\n")) << reports[1];
}

}  // namespace
}  // namespace splurge::Korvane
