#pragma once

#include <string_view>
#include <vector>

#include "engine/json/FieldAccess.h"
#include "game/shoot/LevelUpConfig.h"
#include "game/shoot/ValueBase.h"

namespace splurge {

// The tunable values of the shooting mode. Its permanent commands are those of the level-up offers
// taken in the current game.
class ShootValue : public ValueBase {
public:
    float maxBullet = 15;
    int addBulletCount = 5;
    float shootRate = 0.35f;
    float damage = 1;
    float beatBackDiatance = 0.5f;
    float bulletSpeed = 30;
    float bulletDistance = 50;
    int passCount = 0;
    bool autoClickButton = false;
    float autoClickButtonTime = 12;
    bool autoLoad = false;
    float autoLoadTime = 12;
    float expMulti = 1;
    float jingzun = 6;
    float bulletCount = 1;
    float enemySpeedMulti = 1;
    float enemyDieBoom = 0;

    // The owner's offers; set by whoever creates this set and must outlive it. Null: no offers yet.
    const std::vector<LevelUpConfig>* levelUpConfigs = nullptr;

    // Each offer's commands, repeated as often as the offer was taken, in offer order.
    std::vector<ValueChangeCommand> GetAllCommand() const override;

    static const engine::FieldTable& Fields();

    // What a value of each field is measured in, as the player reads it.
    enum class Unit { Number, Seconds, Metres, MetresPerSecond, Degrees, Times, Chance, Switch };
    static Unit UnitOf(std::string_view valueName);

protected:
    engine::FieldAccess ValueFields() override { return engine::FieldAccess(*this); }
};

}  // namespace splurge
