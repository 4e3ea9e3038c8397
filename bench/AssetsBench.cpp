/*
 * Times two per-frame jobs, mixing audio and advancing animators, each against a scene filled
 * before the clock starts. Each benchmark owns its engine, so neither sees the other's objects,
 * and only the Mix or Update call sits inside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

// One audio callback's worth of output (1024 stereo frames at 48 kHz) from 32 playing sources.
static void BM_Mix32Sources(benchmark::State& state) {
    engine::Engine e;
    auto clip = std::make_shared<engine::AudioClip>("tone", 1, 44100, std::vector<float>(44100, 0.1f));
    for (int i = 0; i < 32; ++i) {
        auto& s = e.scene().CreateGameObject("s").AddComponent<engine::AudioSource>();
        s.SetClip(clip);
        // The clip holds one second and a call consumes about 21 ms of it, so without looping the
        // sources would run out after some fifty calls.
        s.SetLoop(true);
        // Pitches run from 0.80 for i = 0 to 1.11 for i = 31.
        s.SetPitch(0.8f + 0.01f * i);
        s.Play();
    }
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        e.audio().Mix(out.data(), 1024, 2, 48000);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Mix32Sources);

// A frame of 200 animators, each moving a child, as a crowd of enemies does.
static void BM_Animate200(benchmark::State& state) {
    engine::Engine e;
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip walk{"walk", 1.0f, true, {}};
    walk.tracks.push_back({"Body", {{0, {0, 0, 0}}, {0.5f, {0, 0.2f, 0}}, {1, {0, 0, 0}}}, {}, {}});
    controller->AddClip(walk).AddState("Walk", "walk");
    for (int i = 0; i < 200; ++i) {
        auto& g = e.scene().CreateGameObject("enemy");
        e.scene().CreateGameObject("Body", &g.transform());
        g.AddComponent<engine::Animator>(controller);
    }
    for (auto _ : state) e.animation().Update(1.0f / 60, 1.0f / 60);
}
BENCHMARK(BM_Animate200);
