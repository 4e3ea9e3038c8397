/*
 * Supplies the shooting mode's side of ValueBase: the commands earned in the current game, the
 * table through which fields are reached by name, and the unit each is shown in. A refresh asks
 * GetAllCommand for the offers taken so far, then reads and writes the fields under their table
 * names. Those names tie everything together, since a command's text, the field table and the unit
 * list match on spelling alone.
 */
#include "game/shoot/ShootValue.h"

#include <utility>

namespace splurge {

// Rebuilt from the offers' counts on each call, so a raised currentCount takes effect at the next
// refresh. An offer of two commands with currentCount 3 yields six entries, and one with count 0
// yields none.
std::vector<ValueChangeCommand> ShootValue::GetAllCommand() const {
    std::vector<ValueChangeCommand> all;
    if (!levelUpConfigs) return all;
    for (const LevelUpConfig& offer : *levelUpConfigs) {
        if (!offer.commands) continue;  // not parsed yet: contributes nothing
        for (int i = 0; i < offer.currentCount; ++i)
            all.insert(all.end(), offer.commands->begin(), offer.commands->end());
    }
    return all;
}

// Built once, on first use. A field left out here cannot be named by a command and gets no default
// from InitDefaultField.
const engine::FieldTable& ShootValue::Fields() {
    static const engine::FieldTable table = engine::FieldTable::For<ShootValue>()
                                                .Add<&ShootValue::maxBullet>("maxBullet")
                                                .Add<&ShootValue::addBulletCount>("addBulletCount")
                                                .Add<&ShootValue::shootRate>("shootRate")
                                                .Add<&ShootValue::damage>("damage")
                                                .Add<&ShootValue::beatBackDiatance>("beatBackDiatance")
                                                .Add<&ShootValue::bulletSpeed>("bulletSpeed")
                                                .Add<&ShootValue::bulletDistance>("bulletDistance")
                                                .Add<&ShootValue::passCount>("passCount")
                                                .Add<&ShootValue::autoClickButton>("autoClickButton")
                                                .Add<&ShootValue::autoClickButtonTime>("autoClickButtonTime")
                                                .Add<&ShootValue::autoLoad>("autoLoad")
                                                .Add<&ShootValue::autoLoadTime>("autoLoadTime")
                                                .Add<&ShootValue::expMulti>("expMulti")
                                                .Add<&ShootValue::jingzun>("jingzun")
                                                .Add<&ShootValue::bulletCount>("bulletCount")
                                                .Add<&ShootValue::enemySpeedMulti>("enemySpeedMulti")
                                                .Add<&ShootValue::enemyDieBoom>("enemyDieBoom");
    return table;
}

ShootValue::Unit ShootValue::UnitOf(std::string_view valueName) {
    static constexpr std::pair<std::string_view, Unit> units[] = {
        {"shootRate", Unit::Seconds},      {"autoClickButtonTime", Unit::Seconds},
        {"autoLoadTime", Unit::Seconds},   {"beatBackDiatance", Unit::Metres},
        {"bulletDistance", Unit::Metres},  {"bulletSpeed", Unit::MetresPerSecond},
        {"jingzun", Unit::Degrees},        {"expMulti", Unit::Times},
        {"enemySpeedMulti", Unit::Times},  {"enemyDieBoom", Unit::Chance},
        {"autoClickButton", Unit::Switch}, {"autoLoad", Unit::Switch}};
    for (const auto& [name, unit] : units)
        if (name == valueName) return unit;
    // Fields without an entry, such as damage, passCount and maxBullet, end up here, as do unknown
    // names.
    return Unit::Number;
}

}  // namespace splurge
