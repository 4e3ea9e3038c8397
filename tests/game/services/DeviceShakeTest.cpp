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
    void TearDown() override {
        DeviceShake::SetCanShake(false);
        DeviceShakeOld::canShock = true;
    }
    const std::vector<Request>& requests() { return engine.vibrator().requests(); }

    testsupport::LogCapture logs;
    engine::Engine engine;
};

TEST_F(DeviceShakeTest, NothingVibratesUnlessBothSwitchesAreOn) {
    EXPECT_FALSE(DeviceShake::canShake()) << "off at start";
    EXPECT_TRUE(DeviceShakeOld::canShock);
    DeviceShake::LiteShake();
    DeviceShake::MediumShake();
    DeviceShake::HeavyShake();
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(DeviceShakeOld::vibrateMade()) << "the wrapper is made only when a pattern gets through";

    DeviceShake::SetCanShake(true);
    DeviceShakeOld::canShock = false;
    DeviceShake::LiteShake();
    DeviceShake::HeavyShake();
    EXPECT_TRUE(requests().empty());
}

TEST_F(DeviceShakeTest, EachStrengthPlaysItsPatternOnceOnTheSharedWrapper) {
    DeviceShake::SetCanShake(true);
    DeviceShake::LiteShake();
    Vibrate* made = &DeviceShakeOld::vibrate();
    DeviceShake::MediumShake();
    DeviceShake::HeavyShake();
    DeviceShakeOld::LitShock();
    EXPECT_EQ(&DeviceShakeOld::vibrate(), made) << "made once, then reused";
    EXPECT_EQ(requests(),
              (std::vector<Request>{
                  {{0, 1}, -1}, {{12, 12, 12, 12}, -1}, {{12, 12, 12, 12, 12, 12}, -1}, {{0, 1}, -1}}));
    EXPECT_FALSE(DeviceShakeOld::vibrate().HasVibrator())
        << "headless: no motor, only the record and the log";
    EXPECT_EQ(logs.Texts(engine::LogType::Log).front(), "Vibrator: pattern 0,1 repeat -1, no device");
}

}  // namespace
}  // namespace splurge
