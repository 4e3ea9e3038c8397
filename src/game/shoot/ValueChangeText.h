#pragma once

#include <string>
#include <vector>

#include "engine/json/FieldValue.h"
#include "game/shoot/ShootValue.h"

namespace splurge {

class MutilangManager;

// What a level-up offer changes, in the player's words and units: "15 → 20", "0.35 s → 0.28 s",
// "Off → On", chances as percentages; several fields joined by ", ". Numbers show at most four
// significant digits (7.2000003 reads 7.2). Texts come from the language table.
std::string ValueChangeText(MutilangManager& lang, const std::vector<ValueBase::ValueChange>& changes);

// One value of a field measured in `unit`.
std::string PlayerValueText(MutilangManager& lang, const engine::FieldValue& value, ShootValue::Unit unit);

}  // namespace splurge
