// The GB2312 decoder of the online document on any bytes.
#include "engine/encoding/Gb2312.h"

#include <span>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Result<std::string> decoded = engine::DecodeGb2312(std::span(data, size));
    bool ascii = true;
    // Empty input counts as ASCII too, so it must decode, and to an empty text.
    for (std::size_t i = 0; i < size; ++i) ascii = ascii && data[i] < 0x80;
    if (ascii) fuzz::Require(decoded && *decoded == fuzz::Text(data, size), "ASCII decodes as itself");
    // The decoder may refuse other bytes, but whatever it does accept has to come out as valid
    // UTF-8.
    if (decoded) fuzz::Require(fuzz::IsUtf8(*decoded), "decoded text is UTF-8");
    return 0;
}
