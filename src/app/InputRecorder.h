#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/input/Input.h"

namespace engine {
class Engine;
}

namespace splurge {

// Writes a session's input as a scenario script that plays it back: the raw events the platform
// (or a script) queued, as `queue` lines, before the frame that applied them, with `frames N` for
// the frames in between; the application's pause and resume notifications the same way; and the
// lines of a script that are not input (dump, expect, type, ad, ...) as they were. The first line
// gives the arguments that make the playback run alike (clock, size, frame rate).
class InputRecorder {
public:
    // Opens FILE for writing; a failure names the file.
    static engine::Result<std::unique_ptr<InputRecorder>> Open(const std::string& path);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The arguments that make a playback run as the recorded session: its clock, screen size, frame
    // rate, channel and language.
    static std::string PlaybackArguments(double clock, int width, int height, int fps,
                                         const std::string& channel, const std::string& language);
    // Starts watching the engine's input; `args` goes into the first line.
    void Attach(engine::Engine& engine, const std::string& args);
    // A script line about to run (done false) or that ran: copied unless it is input or time,
    // which the engine's side records; the frames a copied line runs itself are not counted.
    void OnScriptLine(const ScriptLine& line, bool done);
    // Writes the frames still counted and closes the file.
    void Finish();

    // A line of script text for an event (without the newline).
    static std::string Line(const engine::InputEvent& e);
    // A script argument: quoted when it holds spaces, quotes, backslashes or nothing.
    static std::string Argument(const std::string& text);

private:
    explicit InputRecorder(std::FILE* file) : file_(file) {}
    void Write(const std::string& line);
    void FlushFrames();
    void OnFrameStarted();

    std::FILE* file_;
    engine::Engine* engine_ = nullptr;
    std::vector<std::string> pending_;  // events for the next frame
    int frames_ = 0;                    // frames run since the last line written
    bool inCopiedLine_ = false;
    engine::EventToken frameHook_ = 0, pauseHook_ = 0;
};

}  // namespace splurge
