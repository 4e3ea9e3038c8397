/*
 * Feeds input that must be refused to a headless game run inside the test process, then compares
 * the exit status and the exact text on standard error. Scripts arrive as files, as standard input
 * and as paths that are no regular file; the last test spoils the data directory instead. The
 * fixture's temporary directory holds the scripts and the path meant for the data, which the
 * fixture only names, so its existence after a run shows that the game got too far.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "HeadlessGame.h"
#include "app/Script.h"
#include "engine/core/Excerpt.h"
#include "support/FifoReleaser.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

namespace fs = std::filesystem;

// Bad scripts are refused before the game starts: exit status 2, a short readable message, and a
// data directory that was never made.
class BadScriptTest : public ::testing::Test {
protected:
    // Runs `splurge --headless --data-dir DIR --script SCRIPT`, with `input` as standard input.
    HeadlessOutcome Run(const std::string& script, const std::string& input = "") {
        return RunHeadlessGame(data(), script, input);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (dir.path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string data() const { return (dir.path() / "data").string(); }

    testsupport::TempDir dir{"splurge-bad-script"};
};

TEST_F(BadScriptTest, BadLinesExitBeforeTheGameStarts) {
    // 1 << 19 is 524288 bytes, half the 1048576 a script may have, so the script is read and the
    // key name itself is refused. The message quotes its first 200 bytes and gives the full
    // length.
    const std::string longWord(1 << 19, 'k');
    // Several cases open with a good line, so the number 2 in the message shows that lines count
    // from 1, and the missing data directory shows that the good line was not played first. The
    // case with a NUL byte gives its length, 15, because a string built from a plain literal would
    // end at the NUL.
    struct Case {
        std::string script;
        std::string error;  // the whole message after "FILE:"
    } cases[] = {
        {"frames 1\nbogus\n", "2: unknown command 'bogus'"},
        {"wait 1\nframes 5184001\n", "2: N must be a whole number from 0 to 5184000, got '5184001'"},
        {"wait 86400.5\n", "1: S must be a number from 0 to 86400, got '86400.5'"},
        {"drag a b 1e300\n", "1: S must be a number from 0 to 86400, got '1e300'"},
        {"touch down 0 1e300 0\n", "1: X and Y must be numbers from -1000000 to 1000000, got '1e300'"},
        {"swipe Touchpad0 10 nan 1\n", "1: DX and DY must be numbers from -1000000 to 1000000, got 'nan'"},
        {"swipe Touchpad0 10 0 -1\n", "1: S must be a number from 0 to 86400, got '-1'"},
        {"swipe Touchpad0 10 0\n", "1: usage: swipe NAME DX DY S"},
        {"frames 1\nkey " + longWord + "\n",
         "2: unknown key '" + std::string(200, 'k') + "...' (524288 bytes)"},
        {std::string("dump\nfr\0mes\xff 1\n", 15), "2: unknown command 'fr\\x00mes\\xFF'"},
        // C1 controls: a CSI that a terminal acts on, a next-line that some readers split lines at.
        {"dump\n\xc2\x9b"
         "31mred\xc2\x85"
         "INFO 1\n",
         "2: unknown command '\\xC2\\x9B31mred\\xC2\\x85INFO'"},
        {"frames 1\ntype \"open\n", "2: unclosed quote"},
        {"slide SettingsSound 1.5\n", "1: FRACTION must be a number from 0 to 1, got '1.5'"},
        {"queue touch began 0 1e300 0\n",
         "1: queue touch: wants began|moved|stationary|ended|canceled ID X Y"},
        {"queue key Space sideways\n", "1: queue key: wants NAME down|up|repeat"},
        {"queue button 8 down\n", "1: queue button: wants BUTTON down|up"},
        {"queue app quit\n", "1: queue app: wants pause|resume"},
        {"mouse left 1 2\n", "1: mouse wants down, move, up or click, got 'left'"},
        {"mouse down 1\n", "1: usage: mouse down X Y"},
        {"mouse click a b\n", "1: usage: mouse click NAME"},
        {"mouse move 1e7 0\n", "1: X and Y must be numbers from -1000000 to 1000000, got '1e7'"},
        {"queue wobble 1\n",
         "1: queue wants touch, button, pointer, key, text, compose, accel or app, got 'wobble'"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the path in the message stays the same.
        const std::string file = Write("script.txt", c.script);
        HeadlessOutcome run = Run(file);
        EXPECT_EQ(run.status, 2) << c.error;
        // Comparing the whole text also proves that nothing else was printed, such as a log line
        // from a game that had begun to start.
        EXPECT_EQ(run.err, file + ":" + c.error + "\n");
        // The cases share one data path, so a case that creates it makes the later ones fail here
        // too; look at the first failure.
        EXPECT_FALSE(fs::exists(data())) << c.error << ": the data directory was touched";
    }
}

TEST_F(BadScriptTest, ScriptsFromStandardInputAreCheckedWholeFirst) {
    // With "-" as the script, the message has "-" where a file's path would stand.
    HeadlessOutcome bad = Run("-", "frames 1\nframes -1\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "-:2: N must be a whole number from 0 to 5184000, got '-1'\n");
    // One byte over the limit and nothing but line ends, so no unknown command can be the reason
    // for the refusal.
    HeadlessOutcome large = Run("-", std::string(kMaxScriptBytes + 1, '\n'));
    EXPECT_EQ(large.status, 2);
    EXPECT_EQ(large.err, "splurge: cannot read the script: standard input is larger than 1048576 bytes\n");
    EXPECT_FALSE(fs::exists(data()));
}

TEST_F(BadScriptTest, ScriptsThatAreNotRegularFilesOrTooLargeAreRefused) {
    const std::string fifo = (dir.path() / "fifo").string();
    // Opening a FIFO for reading normally blocks until a writer comes, so a run that did so would
    // hang rather than fail.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    testsupport::FifoReleaser releaser(fifo);
    const std::string folder = (dir.path() / "folder").string();
    fs::create_directory(folder);
    const std::string huge = Write("huge.txt", std::string(kMaxScriptBytes + 1, '\n'));
    // The length 7 keeps the three NUL bytes, and 7 + 524288 gives the 524295 bytes of the
    // message. Escapes count towards the 200 characters quoted: seven of four characters make 28,
    // which leaves room for 172 of the 'j's.
    const std::string junk =
        Write("junk.txt", std::string("\x01\x02\xfe\xff\0\0\0", 7) + std::string(1 << 19, 'j'));
    struct Case {
        std::string script;
        std::string error;
    } cases[] = {
        {"/dev/zero", "splurge: cannot read the script: /dev/zero is not a regular file\n"},
        {fifo, "splurge: cannot read the script: " + fifo + " is not a regular file\n"},
        {folder, "splurge: cannot read the script: " + folder + " is not a regular file\n"},
        {huge, "splurge: cannot read the script: " + huge + " is larger than 1048576 bytes\n"},
        {junk, junk + ":1: unknown command '\\x01\\x02\\xFE\\xFF\\x00\\x00\\x00" + std::string(172, 'j') +
                   "...' (524295 bytes)\n"},
    };
    for (const Case& c : cases) {
        HeadlessOutcome run = Run(c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_EQ(run.err, c.error);
        // An escape takes four characters for one byte, so a limit of four times the size cuts
        // nothing. The final newline must then be the only byte that changes, which proves that
        // the message holds no raw control bytes.
        EXPECT_EQ(engine::Excerpt(run.err, 4 * run.err.size()),
                  run.err.substr(0, run.err.size() - 1) + "\\x0A")
            << "readable: " << c.script;
        EXPECT_FALSE(fs::exists(data())) << c.script;
    }
}

TEST_F(BadScriptTest, ADataDirectoryThatIsNoDirectoryIsRefused) {
    // A regular file now stands at the path that data() names; the script is a good one, so only
    // the directory can be refused.
    Write("data", "a file");
    HeadlessOutcome run = Run(Write("script.txt", "frames 1\n"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "splurge: the data directory '" + data() + "' is not a directory and cannot be made one\n");
}

}  // namespace
}  // namespace splurge
