#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/GameManager.h"
#include "game/flow/SelectMode.h"
#include "game/flow/TitlePanel.h"
#include "game/scatter/Behavior.h"
#include "game/scatter/Hand.h"
#include "game/scatter/Money.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

// A money-scatter game running on the main scene, with touches aimed at world points.
class BehaviorTest : public testing::GameFixture {
protected:
    static constexpr engine::Vector3 kDeskPoint{-1.2f, 0, -0.6f};  // clear of the button and the spawn

    void SetUp() override {
        clockStart = 1767225600;  // the same notes thrown, in the same orientations, every run
        GameFixture::SetUp();
        Seconds(3);
        gm().selectModePanel->Select(1);
        Seconds(0.5);
        gm().titlePanel->StartGame();
        Seconds(0.6);  // past the blast cool-down that counts from the start of the game time
    }
    Behavior& behavior() { return *gm().behavior; }

    engine::Vector2 ScreenPoint(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Touch(int finger, engine::TouchPhase phase, engine::Vector3 world) {
        engine->input().QueueTouch(finger, phase, ScreenPoint(world));
        Frames(1);
    }
    void TapDesk(engine::Vector3 at = kDeskPoint) {
        Touch(0, engine::TouchPhase::Began, at);
        Touch(0, engine::TouchPhase::Ended, at);
    }
    // A banknote lying flat on the desk at (x, z), made as a throw makes it.
    Money& NoteAt(float x, float z) {
        Money& m =
            engine->scene().Instantiate(*behavior().money, {x, 0.003f, z}, engine::Quaternion::identity());
        behavior().moneys.emplace_back(m);
        return m;
    }
    const Money* HeldBy(int finger) {
        auto it = behavior().heldHands().find(finger);
        return it == behavior().heldHands().end() || !it->second ? nullptr : it->second->money.get();
    }
};

TEST_F(BehaviorTest, TapsOutsideAGameOnlyAnimate) {
    gm().ChangeGameState(GameState::Title);
    behavior().ClickButton();
    EXPECT_EQ(behavior().anim->currentStateName(), "click");
    EXPECT_TRUE(behavior().isButtonDown());
    EXPECT_EQ(ctx().desk.clickCount, 0);
    EXPECT_TRUE(behavior().moneys.empty());
    EXPECT_FALSE(behavior().throwAudio.IsPlaying()) << "nothing thrown, nothing heard";
    behavior().ButtonUp();
    EXPECT_EQ(behavior().anim->currentStateName(), "ClickUp");
}

TEST_F(BehaviorTest, EveryThrowIsHeard) {
    ASSERT_TRUE(behavior().throwAudio.HaveClip());
    behavior().ClickButton();
    EXPECT_TRUE(behavior().throwAudio.IsPlaying());
    Seconds(0.5);
    EXPECT_FALSE(behavior().throwAudio.IsPlaying()) << "the swoosh is over";
    behavior().ClickButton();
    EXPECT_TRUE(behavior().throwAudio.IsPlaying());
}

TEST_F(BehaviorTest, TheHundredthTapThrowsTheBundleUpright) {
    for (int i = 0; i < 101; ++i) behavior().ClickButton();
    ASSERT_EQ(behavior().moneys.size(), 101u);
    const Money& hundredth = *behavior().moneys[99];
    EXPECT_EQ(hundredth.gameObject().name(), "Money100");
    EXPECT_EQ(hundredth.transform().rotation(), engine::Quaternion::identity());
    EXPECT_EQ(hundredth.transform().position(), behavior().creatMoneyPoint->position());
    EXPECT_EQ(behavior().moneys[100]->gameObject().name(), "Money");
    EXPECT_EQ(behavior().moneys[98]->gameObject().name(), "Money");
    EXPECT_TRUE(hundredth.gameObject().CompareTag("Money"));
}

TEST_F(BehaviorTest, InTheShootingModeTheHundredthTapIsAnOrdinaryNoteAtTheShootingSpawn) {
    ctx().gameMode = GameMode::Shoot;
    for (int i = 0; i < 100; ++i) behavior().ClickButton();
    const Money& hundredth = *behavior().moneys[99];
    EXPECT_EQ(hundredth.gameObject().name(), "Money");
    EXPECT_EQ(hundredth.transform().position(), behavior().creatMoneyPointForShoot->position());
}

TEST_F(BehaviorTest, ADeskTapGrabsTheNearestNoteWithinTwoUnits) {
    const engine::Vector3 tap = kDeskPoint;
    Money& far = NoteAt(tap.x + 1.4f, tap.z);
    Money& near = NoteAt(tap.x - 0.9f, tap.z);
    NoteAt(tap.x + 2.3f, tap.z);  // beyond the reach of the query
    Frames(1);
    Touch(0, engine::TouchPhase::Began, tap);
    ASSERT_EQ(HeldBy(0), &near);
    EXPECT_EQ(near.hand->touchIndex, 0);
    Touch(0, engine::TouchPhase::Ended, tap);
    EXPECT_EQ(HeldBy(0), nullptr);
    EXPECT_FALSE(near.hand);

    near.DestroyMoney();
    Frames(1);
    Touch(0, engine::TouchPhase::Began, tap);
    EXPECT_EQ(HeldBy(0), &far);
    Touch(0, engine::TouchPhase::Ended, tap);
}

TEST_F(BehaviorTest, EachFingerHoldsAndReleasesItsOwnNote) {
    Money& a = NoteAt(-1.2f, -0.6f);
    Money& b = NoteAt(1.2f, -0.6f);
    Frames(1);
    Touch(1, engine::TouchPhase::Began, a.transform().position());
    Touch(2, engine::TouchPhase::Began, b.transform().position());
    ASSERT_EQ(HeldBy(1), &a);
    ASSERT_EQ(HeldBy(2), &b);

    // A dragging finger's hand glides on the hand plane; its note follows on the spring.
    const engine::Vector3 to{-0.4f, 0.2f, -0.4f};
    engine->input().QueueTouch(1, engine::TouchPhase::Moved, ScreenPoint(to));
    Seconds(1);
    const Hand& hand = *a.hand;
    EXPECT_NEAR(hand.transform().position().y, 0.45f, 0.02f);  // on top of the plane at 0.45
    EXPECT_LT(engine::Vector3::Distance(a.transform().position(), hand.transform().position()), 0.25f);

    // A held note glows; let go, it draws with the template's material again (and batches with it).
    auto material = [](const Money& m) {
        return m.gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial();
    };
    const auto shared = behavior().money->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial();
    EXPECT_NE(material(a), shared);
    EXPECT_GT(material(a)->emission.r, 0.2f);
    EXPECT_EQ(material(a)->mainTexture, shared->mainTexture);

    Touch(1, engine::TouchPhase::Ended, to);
    EXPECT_EQ(HeldBy(1), nullptr);
    EXPECT_FALSE(a.hand);
    EXPECT_EQ(material(a), shared);
    EXPECT_NE(material(b), shared);
    EXPECT_EQ(HeldBy(2), &b) << "lifting one finger leaves the other's hand alone";
    EXPECT_TRUE(b.hand);
    Touch(2, engine::TouchPhase::Ended, b.transform().position());
    EXPECT_TRUE(behavior().heldHands().empty());
}

TEST_F(BehaviorTest, ANoteDestroyedWhileHeldGivesItsHandBack) {
    Money& a = NoteAt(0.8f, -0.6f);
    Frames(1);
    Touch(0, engine::TouchPhase::Began, a.transform().position());
    ASSERT_EQ(HeldBy(0), &a);
    engine::Handle<Hand> hand = a.hand;
    a.DestroyMoney();
    Frames(1);
    EXPECT_TRUE(behavior().heldHands().empty());
    EXPECT_TRUE(behavior().moneys.empty());
    ASSERT_TRUE(hand);
    EXPECT_FALSE(hand->money);
    EXPECT_FALSE(hand->gameObject().activeInHierarchy()) << "back in the pool";
}

TEST_F(BehaviorTest, ThreeDeskTapsWithinTwoSecondsBlastOnceAWindow) {
    testsupport::LogCapture log;
    auto blasts = [&] {
        int n = 0;
        for (const std::string& t : log.Texts()) n += t == "ClearButton";
        return n;
    };
    TapDesk();
    TapDesk();
    EXPECT_EQ(behavior().clickDeskCount, 2);
    TapDesk();
    EXPECT_EQ(blasts(), 1);
    EXPECT_EQ(behavior().clickDeskCount, 0);
    EXPECT_EQ(behavior().cameraAnim->currentStateName(), "cameraShake");

    // Within the second after a blast a shake does nothing.
    engine->input().QueueAcceleration({3, 3, 3});
    Frames(1);
    engine->input().QueueAcceleration({0, -1, 0});
    EXPECT_EQ(blasts(), 1);

    // The window started at 0, so the next tap opens a new one.
    TapDesk();
    EXPECT_EQ(behavior().clickDeskCount, 1);
    Seconds(2.1);
    TapDesk();
    EXPECT_EQ(behavior().clickDeskCount, 1) << "a tap more than 2 s after the window's start opens a new one";

    // A shake after the cool-down blasts; only positive components count.
    engine->input().QueueAcceleration({-3, -3, -3});
    Frames(1);
    EXPECT_EQ(blasts(), 1);
    engine->input().QueueAcceleration({0, 2.5f, 0});
    Frames(1);
    engine->input().QueueAcceleration({0, -1, 0});
    EXPECT_EQ(blasts(), 2);
}

// The blast throws the notes: half a second after a triple desk tap every note lies far from where
// it rested, and a few seconds later the kill zone under the desk has taken most of them.
TEST_F(BehaviorTest, ATripleDeskTapThrowsTheNotesOffTheDesk) {
    for (int i = 0; i < 16; ++i)
        NoteAt(-0.6f + 0.4f * static_cast<float>(i % 4), 0.6f * static_cast<float>(i / 4) - 0.6f);
    Seconds(1.5f);
    std::vector<engine::Vector3> rested;
    for (const auto& m : behavior().moneys) {
        ASSERT_TRUE(m->rig->IsFrozen());
        rested.push_back(m->transform().position());
    }
    TapDesk();
    TapDesk();
    TapDesk();
    Seconds(0.5f);
    ASSERT_EQ(behavior().moneys.size(), rested.size()) << "none reached the kill zone yet";
    float nearest = 1e9f;
    for (std::size_t i = 0; i < rested.size(); ++i)
        nearest = std::min(nearest, (behavior().moneys[i]->transform().position() - rested[i]).Magnitude());
    EXPECT_GT(nearest, 1.0f) << "the least moved note";
    Seconds(4);
    EXPECT_LE(behavior().moneys.size(), rested.size() / 4) << "notes left on the desk";
}

TEST_F(BehaviorTest, BlastsBelongToTheMoneyScatterMode) {
    testsupport::LogCapture log;
    ctx().gameMode = GameMode::Shoot;
    TapDesk();
    TapDesk();
    TapDesk();
    const std::vector<std::string> lines = log.Texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ClearButton"), 0);
}

// A held button in berserk mode throws whenever the time since the last throw exceeds 0.05 s; the
// excess over 0.05 s is dropped, not carried to the next throw.
TEST_F(BehaviorTest, BerserkRepeatDropsTheExcessTime) {
    behavior().OnClickKuangBaoMod();
    Seconds(1.1);  // the stand-in's rewarded video, watched to its end and closed
    ClickControl("AdClose");
    Seconds(0.1);
    ASSERT_TRUE(behavior().kuangBaoModOn());
    behavior().ClickButton();
    ASSERT_EQ(behavior().moneys.size(), 1u);
    // 0.04 s frames: the sum passes 0.05 every second frame (0.08 s), and 0.03 s is dropped each
    // time; carried over, it would throw on three frames of every four.
    for (int i = 0; i < 20; ++i) engine->RunFrame(0.04);
    EXPECT_EQ(behavior().moneys.size(), 11u);
    behavior().ButtonUp();
    for (int i = 0; i < 10; ++i) engine->RunFrame(0.04);
    EXPECT_EQ(behavior().moneys.size(), 11u) << "a released button stops throwing";
}

TEST_F(BehaviorTest, TheKillZoneDestroysBanknotesOnly) {
    Money& m = NoteAt(0, 0);
    m.transform().SetPosition({4, -1, 0});  // off the desk, above the zone
    engine::GameObject& other = engine->scene().Instantiate(
        behavior().money->gameObject(), engine::Vector3{-4, -1, 0}, engine::Quaternion::identity());
    other.SetTag("Untagged");
    Seconds(1.5);
    EXPECT_TRUE(behavior().moneys.empty());
    EXPECT_TRUE(other.activeInHierarchy()) << "an object without the tag falls through the zone";
}

TEST_F(BehaviorTest, TheEndOfAGameSweepsTheDesk) {
    for (int i = 0; i < 30; ++i) {
        behavior().ClickButton();
        Frames(3);
    }
    Seconds(2);
    ASSERT_EQ(behavior().moneys.size(), 30u);
    gm().ResetGame();
    Seconds(4);
    EXPECT_TRUE(behavior().moneys.empty());
}

}  // namespace
}  // namespace splurge
