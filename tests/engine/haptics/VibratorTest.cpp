/*
 * Plays vibration patterns on a fake motor and compares when each pulse started and how long it
 * was asked to last. The fixture owns the engine, borrows its vibrator and steps time in 1 ms
 * frames, while the motor writes its calls to a log that Take() empties. StartMotor() has to come
 * before a test expects pulses, and motor.origin has to be reset before a request whose times are
 * to count from zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/haptics/Vibrator.h"
#include "engine/haptics/VibratorDevice.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Records when (in ms of real time, from the first request) each pulse started.
struct RecordingMotor final : VibratorDevice {
    explicit RecordingMotor(Engine& e) : engine(e) {}
    Engine& engine;
    double origin = 0;
    std::vector<std::string> log;
    void Rumble(int ms) override {
        // Adding 0.5 before the cast rounds to the nearest millisecond, so a clock reading of
        // 11.9999 gives 12 and not 11. An entry reads start:duration, such as 12:12.
        log.push_back(
            std::to_string(static_cast<int>((engine.time().realtimeSinceStartup() - origin) * 1000 + 0.5)) +
            ":" + std::to_string(ms));
    }
    void Stop() override { log.push_back("stop"); }
    std::string name() const override { return "test motor"; }
};

class VibratorTest : public ::testing::Test {
protected:
    // Gets the engine's first frame over with, so that tests measure from a running clock.
    void SetUp() override { engine.RunFrame(0.001); }
    // Frames of 1 ms, so pulses start at their own times.
    void Ms(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(0.001);
    }
    void StartMotor() {
        vibrator.SetDevice(&motor);
        motor.origin = engine.time().realtimeSinceStartup();
    }
    // Empties the log, so each call returns only the pulses since the last one. Stops are dropped
    // here; a test that cares about them reads motor.log directly.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        for (auto& s : std::exchange(motor.log, {}))
            if (s != "stop") out.push_back(s);
        return out;
    }

    // Order matters: members are built from top to bottom, and both the vibrator reference and the
    // motor need the engine to exist.
    testsupport::LogCapture logs;
    Engine engine;
    Vibrator& vibrator = engine.vibrator();
    RecordingMotor motor{engine};
};

TEST_F(VibratorTest, PlaysTheOnDurationsAfterTheOffDurations) {
    StartMotor();
    struct Case {
        std::vector<int64_t> pattern;
        std::vector<std::string> pulses;
    };
    // Durations alternate off and on, starting with off. For 12,12,12,12 the pulses start at 12
    // and at 12+12+12 = 36.
    for (const Case& c : {Case{{0, 1}, {"0:1"}}, Case{{12, 12, 12, 12}, {"12:12", "36:12"}},
                          Case{{12, 12, 12, 12, 12, 12}, {"12:12", "36:12", "60:12"}}}) {
        motor.origin = engine.time().realtimeSinceStartup();
        vibrator.Vibrate(c.pattern, -1);
        Ms(100);
        EXPECT_EQ(Take(), c.pulses);
        EXPECT_FALSE(vibrator.isVibrating());
    }
}

TEST_F(VibratorTest, RepeatsFromTheIndexUntilCancelledAndANewPatternReplacesTheOld) {
    StartMotor();
    vibrator.Vibrate({5, 10, 20, 30}, 2);  // then 20 off, 30 on, again and again
    // The first pass gives pulses at 5 and 35. Going back to index 2 adds 20 off and 30 on, a
    // period of 50 ms, hence 85 and 135. The last pulse would end at 165, so at 160 the motor is
    // still busy.
    Ms(160);
    EXPECT_EQ(Take(), (std::vector<std::string>{"5:10", "35:30", "85:30", "135:30"}));
    EXPECT_TRUE(vibrator.isVibrating());
    vibrator.Cancel();
    EXPECT_EQ(motor.log, std::vector<std::string>{"stop"});
    Ms(100);
    EXPECT_TRUE(Take().empty());

    motor.origin = engine.time().realtimeSinceStartup();
    vibrator.Vibrate({50, 10}, -1);
    vibrator.Vibrate(7);
    Ms(100);
    EXPECT_EQ(Take(), std::vector<std::string>{"0:7"}) << "the second request replaced the first";
    EXPECT_EQ(vibrator.requests().back(), (Vibrator::Request{{0, 7}, -1}));
}

TEST_F(VibratorTest, BadPatternsArePlayedOnceWithAnError) {
    StartMotor();
    struct Case {
        std::vector<int64_t> pattern;
        int repeat;
        std::vector<std::string> pulses;
    };
    // In turn: an index past the end, an index below -1, a repeated part that lasts 0 ms in total,
    // and a negative duration, which counts as 0.
    for (const Case& c : {Case{{0, 5}, 2, {"0:5"}}, Case{{0, 5}, -2, {"0:5"}}, Case{{0, 5, 0, 0}, 2, {"0:5"}},
                          Case{{-4, 5}, -1, {"0:5"}}}) {
        logs.Clear();
        motor.origin = engine.time().realtimeSinceStartup();
        vibrator.Vibrate(c.pattern, c.repeat);
        Ms(50);
        EXPECT_EQ(Take(), c.pulses);
        EXPECT_FALSE(vibrator.isVibrating());
        EXPECT_EQ(logs.Texts(LogType::Error).size(), 1u);
    }
}

TEST_F(VibratorTest, WithoutADeviceEveryRequestIsLoggedAndKept) {
    EXPECT_FALSE(vibrator.HasVibrator());
    vibrator.Vibrate({12, 12, 12, 12}, -1);
    Ms(50);
    EXPECT_EQ(vibrator.requests(), (std::vector<Vibrator::Request>{{{12, 12, 12, 12}, -1}}));
    EXPECT_EQ(logs.Texts(LogType::Log),
              std::vector<std::string>{"Vibrator: pattern 12,12,12,12 repeat -1, no device"});
    StartMotor();
    EXPECT_TRUE(vibrator.HasVibrator());
    vibrator.Vibrate(3);
    // No frame has run since the request, so the line is logged within the call. A single duration
    // is logged as a pattern with no wait before it.
    EXPECT_EQ(logs.Texts(LogType::Log).back(), "Vibrator: pattern 0,3 repeat -1 on test motor");
    vibrator.SetDevice(nullptr);
}

}  // namespace
