#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sdk {

// One line of the analytics file: {"fn":"NAME","args":[...]} and a line feed, strings written as
// UTF-8 (invalid bytes become U+FFFD). A line that fits in kStackBytes is built in the object itself
// without allocating, and Append writes it with one write() call on a descriptor opened for
// appending, so lines from several threads (and processes) never interleave and a short line can be
// written from a fatal-signal handler.
class JsonLine {
public:
    static constexpr std::size_t kStackBytes = 8192;

    explicit JsonLine(std::string_view fn);
    JsonLine(const JsonLine&) = delete;
    JsonLine& operator=(const JsonLine&) = delete;

    // A null pointer is written as null.
    void String(const char* s);
    void String(std::string_view s);
    void Int(int64_t v);
    void Bool(bool v);
    // Shortest text that reads back as the same float; a non-finite value is written as null.
    void Float(float v);

    // The finished line, line feed included.
    std::string_view Finish();
    // Finishes the line and appends it to `fd`; false when it could not be written whole.
    bool Append(int fd);

private:
    void Put(std::string_view s);
    void Put(char c) { Put(std::string_view(&c, 1)); }
    void Separator();
    void Escaped(std::string_view s);

    char stack_[kStackBytes];
    std::size_t size_ = 0;
    std::string heap_;  // used once the line outgrows stack_
    bool onHeap_ = false;
    bool firstArg_ = true;
    bool finished_ = false;
};

// Opens "<dir>/analytics.jsonl" for appending (created when missing); -1 on failure, and for
// anything but a regular file there (a directory, FIFO or device), without blocking.
int OpenAnalyticsFile(std::string_view dir);

}  // namespace sdk
