/*
 * Turns live input into a replayable script by counting frames and holding event lines until the
 * next frame starts. Attach hooks three callbacks into the engine: the input observer and the
 * pause hook append to pending_, and the frame hook writes the frame count, then the waiting
 * lines, then counts the new frame. OnScriptLine puts copied lines into the same sequence, and
 * Finish unhooks, writes what remains and closes the file. The engine must still exist when Finish
 * runs, since a raw pointer to it is kept.
 */
#include "app/InputRecorder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/core/OpenForWriting.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Format.h"

namespace splurge {
namespace {

// Verbs whose effect reaches the game as input or as frames: the engine's side records what they
// did, so copying them would play it twice.
const std::set<std::string, std::less<>> kRecordedVerbs = {
    "frames", "wait",  "click",   "click-any", "hold",  "release", "tap",   "touch", "drag",
    "key",    "mouse", "pointer", "shake",     "press", "lift",    "swipe", "slide", "queue"};

const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return "began";
        case engine::TouchPhase::Moved:
            return "moved";
        case engine::TouchPhase::Stationary:
            return "stationary";
        case engine::TouchPhase::Ended:
            return "ended";
        case engine::TouchPhase::Canceled:
            return "canceled";
    }
    return "began";
}

std::string Number(float v) {
    return engine::ToString(v);
}

}  // namespace

engine::Result<std::unique_ptr<InputRecorder>> InputRecorder::Open(const std::string& path) {
    using R = engine::Result<std::unique_ptr<InputRecorder>>;
    engine::Result<int> fd = engine::OpenForWriting(path, engine::WriteMode::Replace);
    if (!fd) return R::Failure("cannot write the recording: " + engine::Escaped(fd.error()));
    std::FILE* file = ::fdopen(*fd, "w");
    if (!file) {
        // The error number is saved first because close may overwrite it. A failed fdopen takes no
        // ownership, so the descriptor has to be closed here.
        const int error = errno;
        ::close(*fd);
        return R::Failure("cannot write the recording " + Quoted(path) + ": " + std::strerror(error));
    }
    // The constructor is private, out of reach of make_unique. From here on the recorder owns the
    // stream.
    return std::unique_ptr<InputRecorder>(new InputRecorder(file));
}

InputRecorder::~InputRecorder() {
    Finish();
}

std::string InputRecorder::PlaybackArguments(double clock, int width, int height, int fps,
                                             const std::string& channel, const std::string& language) {
    std::string args = "--clock " + engine::ToString(clock) + " --size " + std::to_string(width) + "x" +
                       std::to_string(height) + " --fps " + std::to_string(fps);
    // The channel "desktop" and an empty language add no option. With 1280, 720 and 60 the part
    // before this reads --size 1280x720 --fps 60.
    if (channel != "desktop") args += " --channel " + Argument(channel);
    if (!language.empty()) args += " --lang " + language;
    return args;
}

void InputRecorder::Attach(engine::Engine& engine, const std::string& args) {
    engine_ = &engine;
    Write("# args: " + args);
    Write("# The input of a session, recorded by splurge --record; play it back with --script.");
    // Events become text on arrival and share pending_ with the pause notifications, so both kinds
    // keep their order relative to each other.
    engine.input().SetObserver([this](const engine::InputEvent& e) { pending_.push_back(Line(e)); });
    pauseHook_ = engine.applicationPauseNotified().Add(
        [this](bool paused) { pending_.push_back(paused ? "queue app pause" : "queue app resume"); });
    frameHook_ = engine.frameStarted().Add([this] { OnFrameStarted(); });
}

void InputRecorder::OnFrameStarted() {
    if (inCopiedLine_) return;
    // The count has to go out before the events, and the new frame is counted after them. Five
    // quiet frames and then a touch give "frames 5", the touch line, and a count of 1 for the
    // frame now starting.
    if (!pending_.empty()) {
        FlushFrames();
        for (const std::string& line : pending_) Write(line);
        pending_.clear();
    }
    ++frames_;
}

void InputRecorder::OnScriptLine(const ScriptLine& line, bool done) {
    // An app line other than quit is skipped because the pause hook records its effect; "app quit"
    // is copied.
    if (kRecordedVerbs.contains(line.verb) ||
        (line.verb == "app" && !line.args.empty() && line.args[0] != "quit"))
        return;
    if (done) {
        inCopiedLine_ = false;
        return;
    }
    // Earlier frames and waiting events come before the copied line, as they did in the session.
    // The flag set at the end stays up until the call with done true, and OnFrameStarted counts
    // nothing meanwhile.
    FlushFrames();
    for (const std::string& event : pending_) Write(event);
    pending_.clear();
    std::string text = line.verb;
    for (const std::string& a : line.args) text += " " + Argument(a);
    Write(text);
    inCopiedLine_ = true;
}

void InputRecorder::FlushFrames() {
    if (frames_ > 0) Write("frames " + std::to_string(frames_));
    frames_ = 0;
}

void InputRecorder::Finish() {
    if (!file_) return;
    if (engine_) {
        // The callbacks capture this, so they have to be gone before the recorder is.
        engine_->input().SetObserver({});
        engine_->applicationPauseNotified().Remove(pauseHook_);
        engine_->frameStarted().Remove(frameHook_);
    }
    FlushFrames();
    for (const std::string& event : pending_) Write(event);
    pending_.clear();
    // fclose flushes what is still buffered, so a write that fails this late is reported here.
    if (std::fclose(file_) != 0)
        engine::Log::Error(std::string("the recording was not written whole: ") + std::strerror(errno));
    file_ = nullptr;
}

void InputRecorder::Write(const std::string& line) {
    if (file_) std::fprintf(file_, "%s\n", line.c_str());
}

std::string InputRecorder::Argument(const std::string& text) {
    // Plain words pass unchanged. The text a"b comes out as "a\"b", and an empty text as a pair of
    // quotes, which keeps its place among the arguments.
    if (!text.empty() && text.find_first_of(" \t\"\\#") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The wording must match what the queue verb in InputVerbs.cpp parses, including the order of the
// arguments. For a composition, id carries the cursor position.
std::string InputRecorder::Line(const engine::InputEvent& e) {
    using Kind = engine::InputEvent::Kind;
    // Script lines end at a line break, so typed line breaks (Return is a key of its own) are left out.
    auto oneLine = [](std::string text) {
        std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
        return Argument(text);
    };
    switch (e.kind) {
        case Kind::Touch:
            return "queue touch " + std::string(PhaseName(e.phase)) + " " + std::to_string(e.id) + " " +
                   Number(e.position.x) + " " + Number(e.position.y);
        case Kind::PointerButton:
            return "queue button " + std::to_string(e.id) + (e.down ? " down" : " up");
        case Kind::PointerPosition:
            return "queue pointer " + Number(e.position.x) + " " + Number(e.position.y);
        case Kind::Key:
            return "queue key " + std::string(engine::KeyCodeName(e.key)) + (e.down ? " down" : " up");
        case Kind::KeyRepeat:
            return "queue key " + std::string(engine::KeyCodeName(e.key)) + " repeat";
        case Kind::Text:
            return "queue text " + oneLine(e.text);
        case Kind::Composition:
            return "queue compose " + oneLine(e.text) + " " + std::to_string(e.id);
        case Kind::Acceleration:
            return "queue accel " + Number(e.acceleration.x) + " " + Number(e.acceleration.y) + " " +
                   Number(e.acceleration.z);
    }
    return "#";
}

}  // namespace splurge
