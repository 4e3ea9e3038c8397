#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

// Records the engine log's lines from every thread while it lives, and keeps them off stderr.
class LogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogType type, const std::string& text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({type, text});
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }
    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Texts of every line, or of the lines of one type.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Line& l : lines()) out.push_back(l.text);
        return out;
    }
    std::vector<std::string> Texts(engine::LogType type) const {
        std::vector<std::string> out;
        for (const Line& l : lines())
            if (l.type == type) out.push_back(l.text);
        return out;
    }
    // Lines of this type that start with `prefix`.
    int Count(engine::LogType type, const std::string& prefix = "") const {
        auto all = lines();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const Line& l) {
            return l.type == type && l.text.starts_with(prefix);
        }));
    }
    bool Has(engine::LogType type, const std::string& prefix) const { return Count(type, prefix) > 0; }
    // A line of this type that contains `part` anywhere.
    bool Contains(engine::LogType type, const std::string& part) const {
        auto all = lines();
        return std::any_of(all.begin(), all.end(), [&](const Line& l) {
            return l.type == type && l.text.find(part) != std::string::npos;
        });
    }
    int Errors() const { return Count(engine::LogType::Error); }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    engine::Log::Sink previous_;
};

}  // namespace testsupport
