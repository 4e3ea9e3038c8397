#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace splurge::Korvane {

// One collected error. A string may be null (the empty record popCrash gives when nothing is left).
struct crash_struct {
    int32_t count = 0;                // repeats after the first report
    std::optional<std::string> type;  // "Exception", "Assert" or "UnHandled"
    std::optional<std::string> reason;
    std::optional<std::string> stack;

    crash_struct() = default;
    crash_struct(std::optional<std::string> type, std::optional<std::string> reason,
                 std::optional<std::string> stack)
        : type(std::move(type)), reason(std::move(reason)), stack(std::move(stack)) {}
};

}  // namespace splurge::Korvane
