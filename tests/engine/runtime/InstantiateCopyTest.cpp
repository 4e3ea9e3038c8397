#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// Sets every setting of each component kind away from its default, copies the object and expects
// the copy's settings to match: a setting left out of a copy would show here.
class InstantiateCopy : public ::testing::Test {
protected:
    template <class T>
    void ExpectCopiedSettings(T& original) {
        ASSERT_NE(original.def(), std::remove_cvref_t<decltype(original.def())>{})
            << "the fixture must change some setting";
        GameObject& copy = engine.scene().Instantiate(original.gameObject());
        const T* copied = copy.GetComponent<T>();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->def(), original.def());
    }

    Engine engine;
    GameObject& object = engine.scene().CreateTemplate("original");
};

TEST_F(InstantiateCopy, EveryComponentKindKeepsItsSettings) {
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>("beep", 1, 8000, std::vector<float>(80, 0.5f)));
    source.SetVolume(0.25f);
    source.SetPitch(1.5f);
    source.SetLoop(true);
    source.SetPanStereo(-0.5f);
    source.SetMute(true);
    ExpectCopiedSettings(source);

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("idle", "");
    auto& animator = object.AddComponent<Animator>(controller);
    animator.SetSpeed(2);
    animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    ExpectCopiedSettings(animator);

    auto& renderer =
        object.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Box), std::make_shared<Material>());
    ExpectCopiedSettings(renderer);
}

}  // namespace
