#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "engine/runtime/FrameStats.h"

namespace engine {
class Engine;
}

namespace splurge {

// Plays a scenario script against the running engine at a fixed frame time. Every verb checks its
// arguments before anything runs, so a bad script fails without side effects; verbs that need
// something only the running game knows (a control's name) fail when they run. A runner made
// without an engine can check scripts before the game starts; it needs one (Attach) to run them.
class ScenarioRunner {
public:
    struct Verb {
        std::size_t minArgs = 0, maxArgs = 0;
        std::string usage;
        std::function<engine::Status(const std::vector<std::string>&)> check;  // may be empty
        std::function<engine::Status(const std::vector<std::string>&)> run;
        bool expectation = false;  // a check of the game: its failure ends the run with status 1
    };

    // Scripts may ask for at most this much play (in frames, waits and movements).
    static constexpr double kMaxSeconds = 24 * 60 * 60;

    explicit ScenarioRunner(int fps, std::FILE* out = stdout);
    ScenarioRunner(engine::Engine& engine, int fps, std::FILE* out = stdout);

    void Attach(engine::Engine& engine) { engine_ = &engine; }
    // A flag (set by a signal handler) that ends a run at the next frame, as `quit` does after a line.
    void SetStopFlag(const volatile std::sig_atomic_t* flag) { stop_ = flag; }
    void AddVerb(const std::string& name, Verb verb);
    // Adds the game's members to each dump line; members it leaves out are printed as null.
    void SetDumpFiller(std::function<void(engine::JsonObject&)> filler) { dumpFiller_ = std::move(filler); }
    // Writes the last drawn frame to a PNG file; without one (headless) `screenshot` is a bad line.
    void SetScreenshotter(std::function<engine::Status(const std::string&)> shooter) {
        screenshotter_ = std::move(shooter);
    }

    // Sees each line just before it runs (done false) and after it ran (done true): a recording
    // copies the lines that are not input.
    void SetLineObserver(std::function<void(const ScriptLine&, bool done)> observer) {
        lineObserver_ = std::move(observer);
    }

    // Adds the time of each frame's update (wall time) to `stats`, which must outlive the runs.
    void SetFrameStats(engine::FrameStats* stats) { frameStats_ = stats; }
    // Runs before each frame, outside its timed update: a wait that paces the frames.
    void SetPacer(std::function<void()> pacer) { pacer_ = std::move(pacer); }

    // Checks every line without running any: 0 when all are good, else 2 with "FILE:LINE: reason"
    // on stderr for the first bad one.
    int Check(const std::vector<ScriptLine>& lines, const std::string& fileName) const;
    // Checks every line, then runs them. Returns the exit status: 0 when the script ran to its end
    // or to `quit` (or the game quit), 1 when an expectation failed, 2 on a bad line, with
    // "FILE:LINE: reason" on stderr.
    int Run(const std::vector<ScriptLine>& lines, const std::string& fileName);

    // A script played a piece at a time, for a caller that must return between frames (the
    // browser's): each Step runs the next line, or one frame of a `frames` or `wait` line, and the
    // run goes exactly as Run's.
    class Playback {
    public:
        int status() const { return status_; }

    private:
        friend class ScenarioRunner;
        std::vector<ScriptLine> lines_;
        std::string fileName_;
        std::size_t next_ = 0;
        bool inLine_ = false;  // lines_[next_] ran, and its frames or its wait go on
        int framesLeft_ = 0;
        double waitUntil_ = -1;  // real time, seconds; negative: no wait
        bool done_ = false;
        int status_ = 0;
    };
    // Checks every line (a bad one ends the playback at once with status 2) and starts playing them.
    Playback Begin(std::vector<ScriptLine> lines, std::string fileName) const;
    // Plays the next piece; false once the playback has ended (its status is then final).
    bool Step(Playback& playback);

    void RunFrames(int n);
    engine::JsonObject Dump() const;
    double frameTime() const { return frameTime_; }
    // The most frames a script may run at once: kMaxSeconds of play.
    int maxFrames() const;
    engine::Engine& engine() { return *engine_; }

private:
    void AddBuiltInVerbs();
    void Frame();
    // A stop was asked for (the flag) or the game quits: frames end at once.
    bool Stopping() const;

    engine::Engine* engine_ = nullptr;
    double frameTime_;
    std::FILE* out_;
    std::map<std::string, Verb> verbs_;
    std::function<void(engine::JsonObject&)> dumpFiller_;
    std::function<engine::Status(const std::string&)> screenshotter_;
    std::function<void(const ScriptLine&, bool)> lineObserver_;
    engine::FrameStats* frameStats_ = nullptr;
    std::function<void()> pacer_;
    Playback* playing_ = nullptr;  // the playback whose line runs
    bool quit_ = false;
    const volatile std::sig_atomic_t* stop_ = nullptr;
};

}  // namespace splurge
