/*
 * Checks that a shake becomes a vibration only while both switches are on, and which pattern each
 * strength sends. The engine's vibrator records its requests, so no motor is needed. The shakes go
 * through the DeviceShakeOld member, which makes its Vibrate wrapper on first use and keeps it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/haptics/Vibrator.h"
#include "engine/runtime/Engine.h"
#include "game/services/DeviceShake.h"
#include "game/services/DeviceShakeOld.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

using Request = engine::Vibrator::Request;

class DeviceShakeTest : public ::testing::Test {
protected:
    const std::vector<Request>& requests() { return engine.vibrator().requests(); }

    // Declared before the engine, so it is built first and destroyed last and can capture the
    // engine's own log lines.
    testsupport::LogCapture logs;
    engine::Engine engine;
    DeviceShake shake;
    DeviceShakeOld& old = shake.shakeOld;
};

TEST_F(DeviceShakeTest, NothingVibratesUnlessBothSwitchesAreOn) {
    EXPECT_FALSE(shake.canShake()) << "off at start";
    EXPECT_TRUE(old.canShock);
    shake.LiteShake();
    shake.MediumShake();
    shake.HeavyShake();
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(old.vibrateMade()) << "the wrapper is made only when a pattern gets through";

    shake.SetCanShake(true);
    old.canShock = false;
    shake.LiteShake();
    shake.HeavyShake();
    EXPECT_TRUE(requests().empty());
}

TEST_F(DeviceShakeTest, EachStrengthPlaysItsPatternOnceOnTheSharedWrapper) {
    shake.SetCanShake(true);
    shake.LiteShake();
    Vibrate* made = &old.vibrate();
    shake.MediumShake();
    shake.HeavyShake();
    // Called directly on the old object, it sends the same pattern as LiteShake, so the first and
    // last of the four requests are equal.
    old.LitShock();
    EXPECT_EQ(&old.vibrate(), made) << "made once, then reused";
    EXPECT_EQ(requests(),
              (std::vector<Request>{
                  {{0, 1}, -1}, {{12, 12, 12, 12}, -1}, {{12, 12, 12, 12, 12, 12}, -1}, {{0, 1}, -1}}));
    EXPECT_FALSE(old.vibrate().HasVibrator()) << "headless: no motor, only the record and the log";
    EXPECT_EQ(logs.Texts(engine::LogType::Log).front(), "Vibrator: pattern 0,1 repeat -1, no device");
}

}  // namespace
}  // namespace splurge
