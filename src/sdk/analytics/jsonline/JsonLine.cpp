/*
 * Builds one JSON line piece by piece and appends it to a file descriptor. The constructor writes
 * the opening, each argument call adds a comma where needed and its value, and Finish closes the
 * array and object. All text passes through Put, which fills the buffer inside the object and
 * moves to a heap string once a piece no longer fits. Arguments have to be added before Finish or
 * Append, because nothing reopens a closed line.
 */
#include "sdk/analytics/jsonline/JsonLine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace sdk {
namespace {

// Length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not one.
std::size_t Utf8Length(std::string_view s) {
    // Reads the first byte unchecked, so `s` must not be empty; Escaped calls this only inside its
    // non-empty loop.
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t n;
    uint32_t cp;
    if (b0 < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong two-byte forms; leaving them out here is why the
    // overlong test below covers just three and four bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E5 B9 BF goes from 0x5 to 0x179 to 0x5E7F.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF are not valid UTF-8.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    return n;
}

}  // namespace

JsonLine::JsonLine(std::string_view fn) {
    Put("{\"fn\":");
    Escaped(fn);
    Put(",\"args\":[");
}

void JsonLine::Put(std::string_view s) {
    // Once onHeap_ is set, even a short piece goes to the heap string; otherwise the text would be
    // split between two buffers.
    if (!onHeap_ && size_ + s.size() <= kStackBytes) {
        std::memcpy(stack_ + size_, s.data(), s.size());
        size_ += s.size();
        return;
    }
    if (!onHeap_) {
        heap_.assign(stack_, size_);
        onHeap_ = true;
    }
    heap_.append(s);
}

void JsonLine::Separator() {
    if (!firstArg_) Put(',');
    firstArg_ = false;
}

void JsonLine::Escaped(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    Put('"');
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s[0]);
        if (c >= 0x80) {
            const std::size_t n = Utf8Length(s);
            if (n == 0) {
                Put("\xEF\xBF\xBD");
                // Skips a single byte, so valid text after a bad one survives: E5 followed by 'A'
                // gives U+FFFD and then 'A'.
                s.remove_prefix(1);
            } else {
                Put(s.substr(0, n));
                s.remove_prefix(n);
            }
            continue;
        }
        switch (c) {
            case '"':
                Put("\\\"");
                break;
            case '\\':
                Put("\\\\");
                break;
            case '\b':
                Put("\\b");
                break;
            case '\f':
                Put("\\f");
                break;
            case '\n':
                Put("\\n");
                break;
            case '\r':
                Put("\\r");
                break;
            case '\t':
                Put("\\t");
                break;
            default:
                if (c < 0x20) {
                    const char u[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                    Put(std::string_view(u, sizeof u));
                } else {
                    Put(static_cast<char>(c));
                }
        }
        s.remove_prefix(1);
    }
    Put('"');
}

void JsonLine::String(const char* s) {
    if (!s) {
        Separator();
        Put("null");
        return;
    }
    String(std::string_view(s));
}

void JsonLine::String(std::string_view s) {
    Separator();
    Escaped(s);
}

void JsonLine::Int(int64_t v) {
    Separator();
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    Put(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

void JsonLine::Bool(bool v) {
    Separator();
    Put(v ? "true" : "false");
}

void JsonLine::Float(float v) {
    Separator();
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(v)) {
        Put("null");
        return;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    Put(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

std::string_view JsonLine::Finish() {
    // Closes the line only once, so Append may follow an explicit Finish. The view points into
    // this object and must not outlive it.
    if (!finished_) {
        Put("]}\n");
        finished_ = true;
    }
    return onHeap_ ? std::string_view(heap_) : std::string_view(stack_, size_);
}

bool JsonLine::Append(int fd) {
    std::string_view line = Finish();
    if (fd < 0) return false;
    while (!line.empty()) {
        // A partial write goes on with the remaining bytes, and an interrupted call is repeated;
        // any other error gives up, possibly with part of the line already in the file.
        const ssize_t n = ::write(fd, line.data(), line.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        line.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int OpenAnalyticsFile(std::string_view dir) {
    char path[4096];
    static constexpr std::string_view kName = "/analytics.jsonl";
    // The >= keeps a byte for the terminating NUL: the name has 16 characters, so `dir` may have
    // at most 4079.
    if (dir.empty() || dir.size() + kName.size() >= sizeof path) return -1;
    std::memcpy(path, dir.data(), dir.size());
    std::memcpy(path + dir.size(), kName.data(), kName.size());
    path[dir.size() + kName.size()] = '\0';
    // Only a regular file: a look before opening, so that a device is never opened, and a
    // non-blocking open, so that a FIFO without a reader cannot hold up the game.
    struct stat info {};
    // A failed stat is let through, since a missing file is created by the open below.
    if (::stat(path, &info) == 0 && !S_ISREG(info.st_mode)) return -1;
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) return -1;
    // The path may have come to name something else since the stat, so the opened descriptor
    // itself is checked.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace sdk
