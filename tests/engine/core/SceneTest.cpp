#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {
struct Recorder : ComponentT<Recorder> {
    std::vector<std::string>* log = nullptr;
    void Awake() override { log->push_back("Awake"); }
    void OnEnable() override { log->push_back("OnEnable"); }
    void Start() override { log->push_back("Start"); }
    void Update() override { log->push_back("Update"); }
    void OnDisable() override { log->push_back("OnDisable"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
};
}  // namespace

TEST(Scene, Smoke) {
    Engine e;
    std::vector<std::string> log;
    auto& go = e.scene().CreateGameObject("a");
    auto& r = go.AddComponent<Recorder>();
    (void)r;
    EXPECT_EQ(log.size(), 0u);
}
