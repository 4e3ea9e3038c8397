#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/DumpExpectation.h"
#include "engine/json/JsonReader.h"
#include "platform/sdl/WindowTestSupport.h"
#include "support/TempDir.h"

extern char** environ;

namespace splurge::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every wait for the game is bounded by this much wall time, far above what a slow machine needs:
// the conditions themselves come from the game's dumps and log, never from the wall clock.
constexpr auto kCeiling = std::chrono::seconds(90);

// A child process with its standard output on a pipe (when asked) and its standard error in a file.
class Child {
public:
    Child(const std::vector<std::string>& args, bool pipeOut, const fs::path& errFile) {
        int out[2] = {-1, -1};
        if (pipeOut && pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (pipeOut) {
            posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&actions, out[0]);
            posix_spawn_file_actions_addclose(&actions, out[1]);
        }
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (pipeOut) {
            close(out[1]);
            out_ = out[0];
        }
    }
    ~Child() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // The next line of its standard output, waiting up to `until`.
    std::optional<std::string> ReadLine(Clock::time_point until) {
        for (;;) {
            if (auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[65536];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    // The exit status once it ended by `until`; nothing while it still runs.
    std::optional<int> Wait(Clock::time_point until) {
        while (!status_) {
            int s = 0;
            const pid_t r = waitpid(pid_, &s, WNOHANG);
            if (r == pid_) {
                status_ = WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
                break;
            }
            if (Clock::now() > until) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::optional<int> status_;
};

std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool HaveXdotool() {
    static const bool have = [] {
        testsupport::TempDir dir("splurge-xdotool");
        Child probe({"xdotool", "version"}, false, dir.path() / "err");
        return probe.started() && probe.Wait(Clock::now() + std::chrono::seconds(20)) == 0;
    }();
    return have;
}

// The game's program in its window, played through real X events.
class RealInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "no display to open a window on";
        if (!HaveXdotool()) GTEST_SKIP() << "xdotool is missing (scripts/install-deps.sh installs it)";
    }

    // Runs xdotool with `args` to its end; its standard output.
    std::string Xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        Child tool(args, true, work.path() / "xdotool.err");
        std::string out;
        const auto until = Clock::now() + kCeiling;
        while (auto line = tool.ReadLine(until)) out += *line + "\n";
        EXPECT_EQ(tool.Wait(until), 0) << FileText(work.path() / "xdotool.err");
        return out;
    }
    // Moves the pointer over the game's window to window pixels (x, y), then runs `then`. The X
    // server takes the events in order, so the game sees the move before what follows.
    void MouseAt(int x, int y, std::vector<std::string> then = {}) {
        std::vector<std::string> args = {"mousemove", "--window", window, std::to_string(x),
                                         std::to_string(y)};
        args.insert(args.end(), then.begin(), then.end());
        Xdotool(args);
    }

    // A dump of the game as it is now (SIGUSR1 asks for one).
    engine::JsonObject Dump() {
        kill(game->pid(), SIGUSR1);
        auto line = game->ReadLine(Clock::now() + kCeiling);
        EXPECT_TRUE(line) << "no dump from the game";
        if (!line) return {};
        dumps.push_back(*line);
        auto parsed = engine::ParseJson(*line);
        EXPECT_TRUE(parsed && parsed->objectPtr()) << *line;
        return parsed && parsed->objectPtr() ? *parsed->objectPtr() : engine::JsonObject();
    }
    // The first dump for which `holds` is true; `what` says what the test waited for.
    engine::JsonObject WaitUntil(const std::function<bool(const engine::JsonObject&)>& holds,
                                 const std::string& what) {
        const auto until = Clock::now() + kCeiling;
        engine::JsonObject d;
        while (Clock::now() < until) {
            d = Dump();
            if (holds(d)) return d;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "the game never had " << what;
        return d;
    }
    // The first dump in which the member at `path` matches `value` (or, with `has`, holds it).
    engine::JsonObject WaitFor(const std::string& path, const std::string& value, bool has = false) {
        return WaitUntil(
            [&](const engine::JsonObject& d) {
                const engine::JsonValue* v = FindInDump(d, path);
                return has ? HasExpectation(v, value) : MatchesExpectation(v, value);
            },
            path + (has ? " holding " : " = ") + value);
    }
    // The first dump at least `frames` frames after `since`.
    engine::JsonObject WaitFrames(const engine::JsonObject& since, int frames) {
        const int64_t from = FindInDump(since, "frame") ? FindInDump(since, "frame")->asInt64() : 0;
        const auto until = Clock::now() + kCeiling;
        engine::JsonObject d;
        while (Clock::now() < until) {
            d = Dump();
            if (FindInDump(d, "frame")->asInt64() >= from + frames) return d;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "the game did not run " << frames << " frames";
        return d;
    }
    // The first dump whose targets stand where they stood a quarter of a second of the game's time
    // before: what opened has finished its animation.
    engine::JsonObject Settled(engine::JsonObject d) {
        const auto until = Clock::now() + kCeiling;
        while (Clock::now() < until) {
            engine::JsonObject next = WaitFrames(d, 15);
            if (engine::JsonValue(*FindInDump(next, "targets")) ==
                engine::JsonValue(*FindInDump(d, "targets")))
                return next;
            d = std::move(next);
        }
        ADD_FAILURE() << "the interface never stood still";
        return d;
    }
    void WaitForLog(const std::string& text) {
        const auto until = Clock::now() + kCeiling;
        while (Clock::now() < until) {
            if (FileText(work.path() / "game.err").find(text) != std::string::npos) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "the game never logged " << text;
    }
    // The centre of a target of the dump, in window pixels.
    static std::pair<int, int> Centre(const engine::JsonObject& d, const std::string& name) {
        const engine::JsonValue* t = FindInDump(d, "targets." + name);
        EXPECT_TRUE(t && t->arrayPtr() && t->arrayPtr()->size() == 4) << "no target " << name;
        if (!t || !t->arrayPtr() || t->arrayPtr()->size() != 4) return {0, 0};
        const auto& r = *t->arrayPtr();
        return {r[0].asInt32() + r[2].asInt32() / 2, r[1].asInt32() + r[3].asInt32() / 2};
    }
    void Click(const engine::JsonObject& d, const std::string& name) {
        const auto [x, y] = Centre(d, name);
        MouseAt(x, y, {"click", "1"});
    }

    // Starts the program in its window at 1280 x 720, recording the session.
    void StartRecorded() {
        std::vector<std::string> command = {SPLURGE_BINARY, "--data-dir", (work.path() / "data").string(),
                                            "--record", recording().string()};
        command.insert(command.end(), kArgs.begin(), kArgs.end());
        game = std::make_unique<Child>(command, true, work.path() / "game.err");
        ASSERT_TRUE(game->started());
        window = Xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(game->pid())});
        window = window.substr(0, window.find('\n'));
        ASSERT_FALSE(window.empty()) << "no window of the game";
    }
    // Waits until a pointer reaches the control and the interface stands still, then clicks it.
    void ClickWhenReachable(const std::string& name) {
        engine::JsonObject d = Settled(WaitFor("controls", name, true));
        if (!HasFailure()) Click(d, name);
    }
    // A click on a mode card opens it; the title's start starts the desk toy.
    engine::JsonObject StartTheDeskToy() {
        ClickWhenReachable("ModeScatter");
        ClickWhenReachable("TitleStart");
        return Settled(WaitFor("state", "Gaming"));
    }
    // The rewarded video: a full-screen panel that covers every control, whose close comes up after
    // its countdown; the mouse closes it.
    void WatchTheVideo() {
        const engine::JsonObject d = WaitFor("visibleTexts", "广告", true);
        ASSERT_FALSE(HasFailure());
        const engine::JsonValue* controls = FindInDump(d, "controls");
        EXPECT_TRUE(MatchesExpectation(controls, "[]") || MatchesExpectation(controls, "[\"AdClose\"]"))
            << "the video covers every control";
        ClickWhenReachable("AdClose");
    }
    // From a game: pointer button 4 (the mouse's forward button, X button 9) opens the pause menu;
    // its quit asks, the tick quits, and the program ends on its own.
    void QuitFromTheGame() {
        Xdotool({"click", "9"});
        engine::JsonObject d = Settled(WaitFor("panels", "PausePanel", true));
        ASSERT_FALSE(HasFailure());
        EXPECT_TRUE(MatchesExpectation(FindInDump(d, "state"), "Pause"));
        Click(d, "PauseQuit");
        ClickWhenReachable("RightButton");
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(game->Wait(Clock::now() + kCeiling), 0) << FileText(work.path() / "game.err");
        std::string rest;
        while (auto line = game->ReadLine(Clock::now() + std::chrono::seconds(5))) rest += *line + "\n";
        EXPECT_EQ(rest, "") << "a dump nobody asked for";
    }
    // The recording played back headless gives the same dump lines.
    void ExpectTheRecordingReplays() {
        std::vector<std::string> replay = {SPLURGE_BINARY, "--headless",
                                           "--data-dir",   (work.path() / "replayed").string(),
                                           "--script",     recording().string()};
        replay.insert(replay.end(), kArgs.begin(), kArgs.end());
        Child played(replay, true, work.path() / "replayed.err");
        ASSERT_TRUE(played.started());
        std::vector<std::string> replayed;
        while (auto line = played.ReadLine(Clock::now() + kCeiling)) replayed.push_back(*line);
        ASSERT_EQ(played.Wait(Clock::now() + kCeiling), 0) << FileText(work.path() / "replayed.err");
        EXPECT_EQ(replayed, dumps);
    }
    fs::path recording() const { return work.path() / "recording.txt"; }

    const std::vector<std::string> kArgs = {"--clock", "1767225600", "--size", "1280x720"};
    testsupport::TempDir work{"splurge-real-input"};
    std::unique_ptr<Child> game;
    std::string window;
    std::vector<std::string> dumps;
};

TEST_F(RealInput, TheMouseThrowsDragsAndBlastsNotesAndItsRecordingReplaysHeadless) {
    StartRecorded();
    ASSERT_FALSE(HasFailure());

    engine::JsonObject d = StartTheDeskToy();
    ASSERT_FALSE(HasFailure());

    // Three quick clicks on the desk blast.
    const auto [deskX, deskY] = Centre(d, "桌子");
    MouseAt(deskX, deskY, {"click", "--repeat", "3", "--delay", "60", "1"});
    WaitForLog("ClearButton");
    ASSERT_FALSE(HasFailure());

    // Clicks on the money button throw notes, one each.
    for (int i = 0; i < 3; ++i) Click(d, "button");
    d = WaitFor("moneys", "3");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(FindInDump(d, "clickCount")->asInt32(), 3);
    d = WaitFrames(d, 120);  // two seconds of the game's time: the notes lie on the desk
    ASSERT_FALSE(HasFailure());

    // A press on the desk takes the nearest note; the mouse drags it and lets go.
    MouseAt(deskX, deskY, {"mousedown", "1"});
    d = WaitFor("desk.hands.0.note", "Money");
    ASSERT_FALSE(HasFailure());
    for (int step = 1; step <= 8; ++step) MouseAt(deskX + 30 * step, deskY - 2 * step);
    const int toX = deskX + 240, toY = deskY - 16;
    const std::string there = "[" + std::to_string(toX) + "," + std::to_string(toY) + "]";
    d = WaitUntil(
        [&](const engine::JsonObject& dump) {
            const engine::JsonValue* at = FindInDump(dump, "desk.hands.0.at");
            const engine::JsonValue* near = FindInDump(dump, "desk.hands.0.near");
            return at && near && near->isBool() && near->asBool() && at->arrayPtr() &&
                   at->arrayPtr()->size() == 2 && std::abs(at->arrayPtr()->at(0).asInt32() - toX) <= 3 &&
                   std::abs(at->arrayPtr()->at(1).asInt32() - toY) <= 3;
        },
        "the hand at " + there + " under the mouse with its note");
    ASSERT_FALSE(HasFailure());
    Xdotool({"mouseup", "1"});
    d = WaitFor("desk.hands", "[]");
    ASSERT_FALSE(HasFailure());

    QuitFromTheGame();
    ASSERT_FALSE(HasFailure());
    ExpectTheRecordingReplays();
}

TEST_F(RealInput, RewardedVideosOfBothModesRecordedInTheWindowReplayHeadless) {
    StartRecorded();
    ASSERT_FALSE(HasFailure());
    engine::JsonObject d = StartTheDeskToy();
    ASSERT_FALSE(HasFailure());

    // The berserk video, closed by the mouse, turns the mode on.
    Click(d, "Berserk");
    WatchTheVideo();
    ASSERT_FALSE(HasFailure());
    WaitFor("kuangBaoMod", "true");
    ASSERT_FALSE(HasFailure());

    // Back to the mode selection by the pause menu, into the shooter: its automatic mode's video.
    Xdotool({"click", "9"});
    for (const char* name : {"PauseHome", "ModeShoot", "TeachClose", "AutoMode"}) ClickWhenReachable(name);
    ASSERT_FALSE(HasFailure());
    WatchTheVideo();
    ASSERT_FALSE(HasFailure());
    d = WaitFor("ads.videoAdPlayCount", "2");
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(HasExpectation(FindInDump(d, "texts.zidongAdTimeText"), "02:5"));

    QuitFromTheGame();
    ASSERT_FALSE(HasFailure());
    ExpectTheRecordingReplays();
}

}  // namespace
}  // namespace splurge::testing
