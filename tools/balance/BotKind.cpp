/*
 * Maps bot kinds to names and back. The lookup compares with BotName over kAllBots, so a new kind
 * needs both a case in the switch and an entry in that array.
 */
#include "balance/BotKind.h"

namespace splurge::balance {

const char* BotName(BotKind kind) {
    switch (kind) {
        case BotKind::idle:
            return "idle";
        case BotKind::strong:
            return "strong";
        case BotKind::phone:
            return "phone";
        case BotKind::toprow:
            return "toprow";
        case BotKind::sweeper:
            return "sweeper";
    }
    return "?";
}

std::optional<BotKind> BotFromName(std::string_view name) {
    for (BotKind kind : kAllBots)
        if (name == BotName(kind)) return kind;
    return std::nullopt;
}

}  // namespace splurge::balance
