/*
 * Converts GB2312 bytes to UTF-8 with iconv in a single call, and reports failures as a Result
 * with the byte offset.
 */
#include "engine/encoding/Gb2312.h"

#include <iconv.h>

#include <cerrno>

namespace engine {

Result<std::string> DecodeGb2312(std::span<const std::uint8_t> bytes) {
    using R = Result<std::string>;
    iconv_t cd = iconv_open("UTF-8", "GB2312");
    if (cd == reinterpret_cast<iconv_t>(-1)) return R::Failure("this system cannot decode GB2312");

    // Every GB2312 character becomes at most three UTF-8 bytes (two-byte characters) or one (ASCII).
    std::string out(bytes.size() * 3 / 2 + 4, '\0');
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    std::size_t rc = iconv(cd, &in, &inLeft, &to, &outLeft);
    // Saved at once, because iconv_close may overwrite errno.
    const int error = errno;
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) {
        // On failure iconv stops at the start of the offending sequence. For an ASCII letter
        // followed by a lone lead byte, inLeft is 1 of 2, so the offset is 1.
        const std::size_t offset = bytes.size() - inLeft;
        if (error == EINVAL)
            return R::Failure("GB2312 text ends inside a character at byte " + std::to_string(offset));
        return R::Failure("not GB2312 text: bad byte sequence at byte " + std::to_string(offset));
    }
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace engine
