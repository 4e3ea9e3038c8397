#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Result.h"

namespace engine {

// Decodes GB2312 text (the EUC-CN byte form: ASCII plus two-byte characters) into UTF-8. Bytes that
// are not GB2312, such as GBK-only characters or a character cut off at the end, fail as a whole,
// naming the offset of the first bad byte: no partial text is ever returned.
Result<std::string> DecodeGb2312(std::span<const std::uint8_t> bytes);

}  // namespace engine
