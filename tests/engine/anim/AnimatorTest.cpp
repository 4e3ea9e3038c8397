#include <gtest/gtest.h>

#include <cmath>

#include "../assets/AssetTestSupport.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// "idle" (default, looping, 2 s) moves the object along x; "open" (1 s) moves the child "Lid/Knob" along y,
// turns it about z and scales it up.
std::shared_ptr<const AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip idle{"idle", 2.0f, true, {}};
    idle.tracks.push_back({"", {{2, {4, 0, 0}}, {0, {0, 0, 0}}}, {}, {}});  // keys out of order on purpose
    AnimationClip open{"open", 1.0f, false, {}};
    open.tracks.push_back({"Lid/Knob",
                           {{0, {0, 0, 0}}, {1, {0, 2, 0}}},
                           {{0, {0, 0, 0}}, {1, {0, 0, 90}}},
                           {{0, {1, 1, 1}}, {0.5f, {3, 3, 3}}}});
    open.tracks.push_back({"Missing/Path", {{0, {9, 9, 9}}}, {}, {}});
    c->AddClip(idle).AddClip(open).AddClip({"open", 7.0f, false, {}});
    c->AddState("Idle", "idle").AddState("Open", "open").AddState("Empty", "none");
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        GameObject& lid = scene.CreateGameObject("Lid", &root.transform());
        knob = &scene.CreateGameObject("Knob", &lid.transform()).transform();
    }
    void Step(float dt) { engine.animation().Update(dt, dt); }

    Engine engine;
    Scene& scene = engine.scene();
    GameObject& root = scene.CreateGameObject("chest");
    Transform* knob;
    Animator& anim = root.AddComponent<Animator>(MakeController());
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

}  // namespace

TEST_F(AnimatorTest, EntersTheDefaultStateAndPlaysByName) {
    EXPECT_EQ(anim.currentStateName(), "Idle");
    anim.Play("Open");
    EXPECT_TRUE(anim.IsPlaying("Open"));
    EXPECT_FALSE(anim.IsPlaying("Idle"));
    EXPECT_EQ(anim.normalizedTime(), 0);
}

TEST_F(AnimatorTest, UnknownStateOrLayerChangesNothing) {
    anim.Play("Open");
    Step(0.25f);
    engine::testing::LogCapture log;
    anim.Play("Nope");
    anim.Play("Idle", 1);
    EXPECT_EQ(log.Texts(LogType::Warning).size(), 2u);
    EXPECT_EQ(anim.currentStateName(), "Open");
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, PlayRestartsOnlyWhenAskedTo) {
    anim.Play("Open");
    Step(0.5f);
    anim.Play("Open");  // already playing: continues
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.5f);
    anim.Play("Open", 0, 0.0f);  // an explicit time restarts
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.0f);
    anim.Play("Idle", 0, 0.75f);
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.75f);
}

TEST_F(AnimatorTest, NormalizedTimeClampsOrWraps) {
    struct Case {
        const char* state;
        float start, advance, expected;
    } cases[] = {
        {"Open", 0.0f, 0.4f, 0.4f},   {"Open", 0.0f, 3.0f, 1.0f}, {"Open", 1.7f, 0.0f, 1.0f},
        {"Open", -0.5f, 0.0f, 0.0f},  {"Idle", 0.0f, 3.0f, 0.5f}, {"Idle", 1.25f, 0.0f, 0.25f},
        {"Idle", 0.5f, -1.5f, 0.75f},  // playing backwards wraps too
        {"Empty", 0.0f, 1.0f, 0.0f},   // a state without a clip stays put
    };
    for (const Case& c : cases) {
        anim.SetSpeed(c.advance < 0 ? -1.0f : 1.0f);
        anim.Play(c.state, 0, c.start);
        Step(std::fabs(c.advance));
        EXPECT_NEAR(anim.normalizedTime(), c.expected, 1e-5) << c.state << " " << c.start << " " << c.advance;
    }
}

TEST_F(AnimatorTest, SpeedScalesAndZeroFreezes) {
    anim.Play("Open");
    anim.SetSpeed(0);
    Step(0.5f);
    EXPECT_EQ(anim.normalizedTime(), 0);
    ExpectNear(knob->localScale(), {1, 1, 1});  // the frozen pose is still applied
    anim.SetSpeed(0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, AppliesTracksToTheObjectAndItsDescendants) {
    Step(0.5f);  // Idle, a quarter of the way
    ExpectNear(root.transform().localPosition(), {1, 0, 0});
    anim.Play("Open");
    Step(0.5f);
    ExpectNear(knob->localPosition(), {0, 1, 0});
    ExpectNear(knob->localEulerAngles(), {0, 0, 45});
    ExpectNear(knob->localScale(), {3, 3, 3});  // held after the last key
    Step(2.0f);
    ExpectNear(knob->localPosition(), {0, 2, 0});
    ExpectNear(root.transform().localPosition(), {1, 0, 0});  // Open does not touch the root
}

TEST_F(AnimatorTest, UpdateModeChoosesTheClock) {
    anim.Play("Open");
    engine.time().SetTimeScale(0);
    engine.RunFrame(0.02);
    EXPECT_EQ(anim.normalizedTime(), 0);
    anim.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    engine.RunFrame(0.1);
    EXPECT_NEAR(anim.normalizedTime(), 0.1f, 1e-5);
}

TEST_F(AnimatorTest, DisablingForgetsTheStateButKeepsTheSpeed) {
    anim.Play("Open");
    anim.SetSpeed(0.3f);
    root.SetActive(false);
    EXPECT_EQ(anim.currentStateName(), "");
    EXPECT_EQ(engine.animation().animatorCount(), 0u);
    anim.Play("Open");  // chosen while off: kept when switched on
    root.SetActive(true);
    EXPECT_EQ(anim.currentStateName(), "Open");
    EXPECT_FLOAT_EQ(anim.speed(), 0.3f);
    Animator& copy = scene.Instantiate(anim);
    EXPECT_EQ(copy.currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(copy.speed(), 0.3f);
}

TEST_F(AnimatorTest, ClipLengthComesFromTheFirstClipOfThatName) {
    EXPECT_FLOAT_EQ(anim.GetClipLength("open"), 1.0f);
    EXPECT_FLOAT_EQ(anim.GetClipLength("idle"), 2.0f);
    EXPECT_EQ(anim.GetClipLength("Open"), 0);  // a state name is not a clip name
    Animator& bare = scene.CreateGameObject("bare").AddComponent<Animator>();
    EXPECT_EQ(bare.GetClipLength("open"), 0);
    EXPECT_EQ(bare.currentStateName(), "");
}

// Tracks are bound to their transforms once; every change of the names or children on their paths
// binds them anew, so a frame poses exactly what a search by name would find.
TEST_F(AnimatorTest, TracksFollowChangesOfTheHierarchy) {
    anim.Play("Open");
    Step(0.5f);
    ExpectNear(knob->localPosition(), {0, 1, 0});
    Transform& lid = *knob->parent();

    knob->gameObject().SetName("OldKnob");  // renamed: no longer posed; a new "Knob" is
    Transform& second = scene.CreateGameObject("Knob", &lid).transform();
    Step(0.25f);
    ExpectNear(knob->localPosition(), {0, 1, 0});
    ExpectNear(second.localPosition(), {0, 1.5f, 0});

    knob->gameObject().SetName("Knob");  // two of one name: the first child wins, by sibling order
    knob->SetSiblingIndex(1);
    Step(0.25f);
    ExpectNear(second.localPosition(), {0, 2, 0});
    ExpectNear(knob->localPosition(), {0, 1, 0});
    anim.Play("Open", 0, 0);
    second.SetSiblingIndex(1);
    Step(0.5f);
    ExpectNear(knob->localPosition(), {0, 1, 0});

    scene.Destroy(knob->gameObject());  // the posed one gone: the other takes its place
    scene.FlushDestroyed();
    knob = nullptr;
    anim.Play("Open", 0, 0);
    Step(0.25f);
    ExpectNear(second.localPosition(), {0, 0.5f, 0});

    GameObject& missing = scene.CreateGameObject("Missing", &root.transform());  // a path that appears
    Transform& path = scene.CreateGameObject("Path", &missing.transform()).transform();
    lid.SetParent(nullptr);  // and one that leaves
    Step(0.25f);
    ExpectNear(path.localPosition(), {9, 9, 9});
    ExpectNear(second.localPosition(), {0, 0.5f, 0});
}

// A pose the animator wrote last is not written again, so an ended clip leaves its transforms
// unchanged (the physics reads no change); a transform that something else moved is posed again.
TEST_F(AnimatorTest, AnEndedClipWritesNothingUntilItsTransformIsMovedElsewhere) {
    anim.Play("Open");
    Step(1.5f);
    ExpectNear(knob->localPosition(), {0, 2, 0});
    const uint32_t ended = knob->version();
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(knob->version(), ended);

    knob->SetLocalPosition({5, 5, 5});
    Step(0.25f);
    ExpectNear(knob->localPosition(), {0, 2, 0});
    const uint32_t reposed = knob->version();
    Step(0.25f);
    EXPECT_EQ(knob->version(), reposed);

    anim.Play("Open", 0, 0);  // played again from the start: written again
    Step(0.25f);
    ExpectNear(knob->localPosition(), {0, 0.5f, 0});
}
