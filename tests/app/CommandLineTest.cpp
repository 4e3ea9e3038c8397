/*
 * Checks how arguments turn into options, by the parsed values or the exact error text, and then
 * how the program acts on them. One test plays a paced headless run against a steady clock; the
 * Program tests go through RunSplurge, which captures both output streams around RunProgram.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/Program.h"
#include "engine/core/Application.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

TEST(CommandLine, SizeIsTheHeadlessScreenWithinBounds) {
    auto plain = ParseCommandLine({"--headless"});
    ASSERT_TRUE(plain) << plain.error();
    EXPECT_EQ(plain->width, 1920);
    EXPECT_EQ(plain->height, 1080);
    // Both bounds are inclusive, shown by 16 and 16384, and a leading zero does not mean octal:
    // 01024 is 1024.
    struct Good {
        const char* size;
        int width, height;
    } good[] = {{"1280x720", 1280, 720}, {"16x16384", 16, 16384}, {"01024x768", 1024, 768}};
    for (const Good& g : good) {
        auto cl = ParseCommandLine({"--headless", "--size", g.size});
        ASSERT_TRUE(cl) << g.size << ": " << cl.error();
        EXPECT_EQ(cl->width, g.width);
        EXPECT_EQ(cl->height, g.height);
    }
    // 15 and 16385 lie just outside the bounds. The others are forms that a lenient number parser
    // might let through: a sign, a space, an exponent, a third part, or a width too large for a
    // 32-bit int, which must be refused and not wrap round.
    for (const char* bad :
         {"15x100", "100x16385", "0x0", "-16x100", "1280", "1280x", "x720", "1280x720x1", "1280X720",
          " 1280x720", "1280x720 ", "1e3x100", "+1280x720", "99999999999x720", ""}) {
        auto cl = ParseCommandLine({"--size", bad});
        ASSERT_FALSE(cl) << bad;
        EXPECT_EQ(cl.error(),
                  "--size wants WIDTHxHEIGHT, each from 16 to 16384 pixels, got '" + std::string(bad) + "'");
    }
    // A missing value has a message of its own, unlike an empty one, which is reported as a bad
    // size.
    EXPECT_EQ(ParseCommandLine({"--size"}).error(), "--size needs a value");
}

TEST(CommandLine, LangChoosesAColumnAndRecordNamesAFile) {
    auto cl = ParseCommandLine({"--lang", "en", "--record", "session.txt"});
    ASSERT_TRUE(cl) << cl.error();
    EXPECT_EQ(cl->language, "en");
    EXPECT_EQ(cl->record, "session.txt");
    auto plain = ParseCommandLine({});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->language, "");
    EXPECT_FALSE(plain->record);
    // The id is matched exactly: case counts and a trailing space is not trimmed.
    for (const char* bad : {"fr", "EN", "", "en "})
        EXPECT_EQ(ParseCommandLine({"--lang", bad}).error(), "--lang wants cn or en") << bad;
    EXPECT_EQ(ParseCommandLine({"--lang"}).error(), "--lang wants cn or en");
    EXPECT_EQ(ParseCommandLine({"--record", ""}).error(), "--record needs a file name");
}

TEST(CommandLine, MaxSpeedIsAMultipleOfRealTimeWithinBounds) {
    auto cl = ParseCommandLine({"--headless", "--max-speed", "1000"});
    ASSERT_TRUE(cl) << cl.error();
    EXPECT_EQ(cl->maxSpeed, 1000.0);
    EXPECT_FALSE(ParseCommandLine({"--headless"})->maxSpeed);
    // "nan" needs its own care in a range check, since it compares false with both bounds; 1e7 is
    // a well-formed number that is merely too large.
    for (const char* bad : {"0.5", "0", "-3", "nan", "inf", "1e7", "fast", ""})
        EXPECT_EQ(ParseCommandLine({"--max-speed", bad}).error(),
                  "--max-speed wants a number from 1 to 1000000 (times real time)")
            << bad;
    EXPECT_FALSE(ParseCommandLine({"--max-speed"}));
}

// A paced run's frames cannot outrun the wall clock: a second of the game at four times real time
// takes at least a quarter of a second, however fast the machine.
TEST(CommandLine, AHeadlessRunAtAMaxSpeedTakesAtLeastItsGameTimeOverThatSpeed) {
    testsupport::TempDir dir("splurge-max-speed");
    const std::string script = (dir.path() / "script.txt").string();
    // 60 frames are one second of game time, and 1 s / 4 = 250 ms, the least the run may take.
    std::ofstream(script) << "frames 60\n";
    auto cl = ParseCommandLine({"--headless", "--data-dir", (dir.path() / "data").string(), "--clock",
                                "1767225600", "--max-speed", "4", "--script", script});
    ASSERT_TRUE(cl) << cl.error();
    testsupport::LogCapture quiet;
    // The steady clock cannot be set back during the run, which would spoil the measure.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunHeadless(*cl), 0);
    // Only the lower bound is checked, since a busy machine may take longer for reasons of its
    // own.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
}

TEST(CommandLine, HelpAndVersionAreFlags) {
    auto help = ParseCommandLine({"--help"});
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
    EXPECT_TRUE(ParseCommandLine({"-h"})->help);
    EXPECT_TRUE(ParseCommandLine({"--version"})->version);
    EXPECT_FALSE(ParseCommandLine({"--headless"})->help);
}

// Runs the program as `splurge ARGS`; the exit status and what it printed.
struct Outcome {
    int status;
    std::string out, err;
};
Outcome RunSplurge(const std::vector<std::string>& args) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // `args` begins at the first option; the program's name is not part of it. Both captures must
    // already be running, or early output would escape them.
    const int status = RunProgram(args);
    std::string out = ::testing::internal::GetCapturedStdout();
    return {status, out, ::testing::internal::GetCapturedStderr()};
}

// An option counts only at the start of a line indented by two spaces and with a space after it,
// so a mention within another option's text is not enough.
TEST(Program, HelpPrintsTheUsageOnStandardOutput) {
    Outcome help = RunSplurge({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, std::string(kUsage) + kOptionHelp);
    EXPECT_EQ(help.err, "");
    // Each option of the usage has a line of its own that says what it does.
    for (const char* option :
         {"--headless", "--data-dir DIR", "--clock UNIX_SECONDS", "--channel NAME", "--script FILE|-",
          "--fps N", "--size WxH", "--online-config URL", "--lang cn|en", "--frame-stats", "--record FILE",
          "save export DIR", "save import FILE", "save wipe --yes", "--help, --version"})
        EXPECT_NE(std::string(kOptionHelp).find(std::string("\n  ") + option + " "), std::string::npos)
            << option;
    // A bad argument sends the short usage to standard error, without the option help, and leaves
    // standard output empty for whoever pipes it.
    Outcome bad = RunSplurge({"--bogus"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, std::string("splurge: unknown argument '--bogus'\n") + kUsage);
}

TEST(Program, VersionIsTheBuildsProjectVersion) {
    Outcome version = RunSplurge({"--version"});
    EXPECT_EQ(version.status, 0);
    // The literals are joined at compile time, so the macro has to be a string literal.
    EXPECT_EQ(version.out, "splurge " SPLURGE_PROJECT_VERSION "\n");
    EXPECT_EQ(engine::Application().version(), SPLURGE_PROJECT_VERSION);
}

}  // namespace
}  // namespace splurge
