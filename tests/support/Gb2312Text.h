#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

// `utf8` encoded as GB2312 bytes, for documents that servers in tests send.
inline std::string ToGb2312(std::string_view utf8) {
    iconv_t cd = iconv_open("GB2312", "UTF-8");
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    std::size_t rc = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) throw std::runtime_error("text has no GB2312 form");
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace testsupport
