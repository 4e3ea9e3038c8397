/*
 * Checks tweens inside the full engine loop, where frames, time scale, component callbacks and the
 * destruction of objects act on them. Tests start tweens from outside or from a component, run
 * frames of 1/60 s and compare values, completions and the number of active tweens. The frame in
 * which a tween starts does not advance it, so n frames from the start give n - 1 advances.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

struct Plain : ComponentT<Plain> {};

// Tweens `value` from 0 to 1 over a second, started once.
struct TweenedValue {
    float value = 0;
    bool started = false;
    void Begin(GameObject& target) {
        // The callbacks below call this in each frame; without the guard, more and more tweens
        // would write the same value.
        if (started) return;
        started = true;
        // The lambdas hold a raw pointer to this object, so the tween is tied to the game object
        // and ends with it.
        TweenManager::Current().To<float>(
            target, [this] { return value; }, [this](float v) { value = v; }, 1, 1);
    }
};
// Starts it from its first Update, or from its first LateUpdate.
struct Starter : ComponentT<Starter>, TweenedValue {
    void Update() override { Begin(gameObject()); }
};
struct LateStarter : ComponentT<LateStarter>, TweenedValue {
    void LateUpdate() override { Begin(gameObject()); }
};

class TweenEngineTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
    Transform& Make(const char* name) { return engine.scene().CreateGameObject(name).transform(); }

    Engine engine;
    TweenManager& tweens = engine.tweens();
};

}  // namespace

TEST_F(TweenEngineTest, TweenStartedInUpdateOrLateUpdateFirstAdvancesInTheNextFrame) {
    Starter& s = engine.scene().CreateGameObject("s").AddComponent<Starter>();
    LateStarter& l = engine.scene().CreateGameObject("l").AddComponent<LateStarter>();
    Frames(1);
    EXPECT_TRUE(s.started);
    EXPECT_EQ(s.value, 0);
    EXPECT_EQ(l.value, 0);
    // Each tween gets its first advance here, though one began in Update and the other in
    // LateUpdate; hence equal values, not values a frame apart.
    Frames(1);
    EXPECT_GT(s.value, 0);
    EXPECT_FLOAT_EQ(l.value, s.value) << "after the tween phase counts for the next frame too";
}

TEST_F(TweenEngineTest, GameTimeTweensStandStillAtTimeScaleZeroWhileRealtimeOnesRun) {
    Transform& game = Make("game");
    Transform& real = Make("real");
    int realDone = 0;
    TransformTweens::Move(game, {1, 0, 0}, 0.2f);
    // 0.1 s of delay and 0.1 s of motion end at 0.2 s, which is the twelfth advance and so the
    // thirteenth frame.
    TransformTweens::Move(real, {1, 0, 0}, 0.1f).SetDelay(0.1f).SetRealtime().OnComplete([&] { ++realDone; });
    engine.time().SetTimeScale(0);
    Frames(12);  // the frame of the start and 11 frames: 11/60 s < 0.2 s
    EXPECT_EQ(realDone, 0);
    EXPECT_GT(real.position().x, 0);
    Frames(1);
    EXPECT_EQ(realDone, 1);
    EXPECT_EQ(real.position(), (Vector3{1, 0, 0}));
    Frames(60);
    EXPECT_EQ(game.position(), Vector3::zero());

    engine.time().SetTimeScale(1);
    // The game tween spent its starting frame during the pause, so these 12 frames are 12
    // advances, exactly its 0.2 s.
    Frames(12);
    EXPECT_EQ(game.position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, RealtimeIntroSequenceUnpausesTheGameWhenDone) {
    GameObject& mode = engine.scene().CreateGameObject("mode");
    std::vector<Transform*> children;
    for (Vector3 s : {Vector3{1, 1, 1}, Vector3{2, 0.5f, 3}}) {
        Transform& c = engine.scene().CreateGameObject("c", &mode.transform()).transform();
        c.SetLocalScale(s);
        children.push_back(&c);
    }
    engine.time().SetTimeScale(0);
    Sequence intro = tweens.CreateSequence();
    std::vector<Vector3> own;
    for (Transform* c : children) {
        own.push_back(c->localScale());
        // Zeroed only after its own scale was saved, so the tween grows from nothing to that size.
        c->SetLocalScale(Vector3::zero());
        intro.Join(TransformTweens::Scale(*c, own.back(), 0.5f));
    }
    // Time scale stays 0 until this callback, so a sequence on game time would wait for itself
    // forever. After 30 frames 29/60 s have passed, and the next frame reaches 0.5 s.
    intro.SetRealtime().OnComplete([&] { engine.time().SetTimeScale(1); });
    Frames(30);
    EXPECT_EQ(engine.time().timeScale(), 0);
    EXPECT_GT(children[1]->localScale().x, 1.9f);
    Frames(1);
    EXPECT_EQ(engine.time().timeScale(), 1);
    for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->localScale(), own[i]);
}

TEST_F(TweenEngineTest, EveryEasingEndsExactlyOnTheEndValue) {
    const Ease eases[] = {Ease::Linear, Ease::OutQuad, Ease::OutBounce, Ease::OutBack, Ease::OutQuint};
    float values[5];
    int done = 0;
    for (int i = 0; i < 5; ++i) {
        values[i] = 1;
        // Refers to the array slot, not to a loop variable, so the lambdas stay valid after this
        // pass of the loop.
        float& v = values[i];
        tweens.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 5, 0.25f)
            .SetEase(eases[i])
            .OnComplete([&] { ++done; });
    }
    Frames(15);
    EXPECT_EQ(done, 0);
    EXPECT_GT(values[3], 5) << "out-back overshoots before it settles";
    Frames(1);
    EXPECT_EQ(done, 5);
    for (float v : values) EXPECT_EQ(v, 5);
}

TEST_F(TweenEngineTest, TweensDieWithTheirTargetObjectOrComponent) {
    GameObject& parent = engine.scene().CreateGameObject("parent");
    Transform& child = engine.scene().CreateGameObject("child", &parent.transform()).transform();
    GameObject& holder = engine.scene().CreateGameObject("holder");
    Plain& component = holder.AddComponent<Plain>();
    int sets = 0, completions = 0;
    // Shared by the component's and the holder's tweens, so one advance adds 2 while both live.
    auto count = [&](float) { ++sets; };
    TransformTweens::Move(child, {5, 0, 0}, 1).OnComplete([&] { ++completions; });
    tweens
        .To<float>(
            component, [] { return 0.0f; }, count, 1, 1)
        .OnComplete([&] { ++completions; });
    tweens.To<float>(
        holder, [] { return 0.0f; }, count, 1, 1);
    Frames(2);
    EXPECT_EQ(sets, 2);

    engine.scene().Destroy(parent);  // takes the child and its transform along
    // The holder itself lives on, so this shows that a tween aimed at a component ends with the
    // component, not just with its game object.
    engine.scene().Destroy(component);
    Frames(1);  // the destruction happens at the end of this frame
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    const int setsBefore = sets;
    Frames(1);
    EXPECT_EQ(sets, setsBefore + 1) << "only the tween of the holder runs";
    engine.scene().Destroy(holder);
    Frames(120);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}
