/*
 * Swaps the engine log's sink for one that appends to a vector, and hands the former sink back on
 * destruction, so nested recorders must end in reverse order of creation.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace splurge::utiltest {

// Records the engine log's lines while it lives and keeps them off stderr.
class RecordedLog {
public:
    struct Line {
        engine::LogType type;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    RecordedLog() {
        previous_ = engine::Log::SetSink([this](engine::LogType type, const std::string& text) {
            lines.push_back({type, text});
        });
    }
    ~RecordedLog() { engine::Log::SetSink(std::move(previous_)); }
    // The installed sink holds this object's address, so a copy would not receive lines, and its
    // destructor would restore the sink a second time.
    RecordedLog(const RecordedLog&) = delete;
    RecordedLog& operator=(const RecordedLog&) = delete;

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Line& l : lines) out.push_back(l.text);
        return out;
    }

    std::vector<Line> lines;

private:
    engine::Log::Sink previous_;
};

}  // namespace splurge::utiltest
