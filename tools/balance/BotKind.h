#pragma once

#include <optional>
#include <string_view>

namespace splurge::balance {

// The players the balance tool can send into the shooter:
//   idle     enters the game and touches nothing;
//   strong   aims at the enemy nearest the line at 200 degrees a second, fires while on target, keeps
//            the gun topped up with the keys and takes damage, extra bullets and fire rate first;
//   phone    aims and picks as strong, but loads notes by finger, one every 1.2 s, only once the gun
//            is empty;
//   toprow   strong, taking the first row of every level-up;
//   sweeper  sweeps the gun from -25 to +25 degrees and back without looking, firing all the time,
//            loading and picking as strong.
enum class BotKind { idle, strong, phone, toprow, sweeper };

inline constexpr BotKind kAllBots[] = {BotKind::idle, BotKind::strong, BotKind::phone, BotKind::toprow,
                                       BotKind::sweeper};

const char* BotName(BotKind kind);
std::optional<BotKind> BotFromName(std::string_view name);

}  // namespace splurge::balance
