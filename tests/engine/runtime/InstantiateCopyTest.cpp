/*
 * Checks that instantiating an object carries its components' settings over. One template object
 * gathers component after component; once each is configured, a helper proves that its settings
 * differ from the defaults, instantiates the whole object and compares what it finds on the copy.
 * Because components pile up, later copies also carry the earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// Sets every setting of each component kind away from its default, copies the object and expects
// the copy's settings to match: a setting left out of a copy would show here.
class InstantiateCopy : public ::testing::Test {
protected:
    // `settings` reads what a copy must take over from a component.
    template <class T, class Settings>
    void ExpectCopied(T& original, Settings settings) {
        // The braces build the same settings type with default values. Without this guard, a copy
        // that dropped everything would still equal an untouched original. A fatal failure returns
        // from this helper only, so the test goes on with the next component.
        ASSERT_NE(settings(original), std::remove_cvref_t<decltype(settings(original))>{})
            << "the fixture must change some setting";
        GameObject& copy = engine.scene().Instantiate(original.gameObject());
        const T* copied = copy.GetComponent<T>();
        // The comparison below dereferences the pointer, so a missing component has to end the
        // helper here.
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(settings(*copied), settings(original));
    }
    template <class T>
    void ExpectCopiedSettings(T& original) {
        ExpectCopied(original, [](const T& c) { return c.def(); });
    }
    template <class T>
    void ExpectCopiedShape(T& original) {
        // A collider's settings sit in two structs. Comparing them as a pair makes the copy match
        // only when both halves match.
        ExpectCopied(original, [](const T& c) { return std::pair(c.def(), c.shapeDef()); });
    }

    // Must stay declared before the object below, whose initializer calls into it: members are
    // built in declaration order.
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

    auto& body = object.AddComponent<Rigidbody>();
    body.SetMass(0.5f);
    body.SetDrag(2);
    body.SetAngularDrag(1);
    body.SetUseGravity(false);
    body.SetFreezeRotation(true);
    body.SetFreezeWhenSettled(true);
    ExpectCopiedSettings(body);
    // The body is copied a second time after this one change, so both the dynamic and the
    // kinematic state are seen to survive.
    body.SetIsKinematic(true);
    ExpectCopiedSettings(body);

    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize({0.31f, 0.006f, 0.154f});
    box.SetCenter({0, 0.1f, 0});
    box.SetFriction(0.4f);
    box.SetBounciness(0.2f);
    ExpectCopiedShape(box);
    // Several colliders share the object from here on, so the helper's lookup by concrete type is
    // what picks the right one on the copy.
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.SetRadius(0.25f);
    sphere.SetIsTrigger(true);
    ExpectCopiedShape(sphere);
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.1f);
    capsule.SetHeight(0.6f);
    capsule.SetDirection(2);
    ExpectCopiedShape(capsule);

    // A connected body outside the copied object stays the one connected.
    GameObject& held = engine.scene().CreateGameObject("held");
    auto& joint = object.AddComponent<SpringJoint>();
    joint.SetConnectedBody(&held.AddComponent<Rigidbody>());
    joint.SetAnchor({0, 1, 0});
    joint.SetConnectedAnchor({0.1f, 0, 0});
    joint.SetSpring(50);
    joint.SetDamper(1);
    joint.SetMinDistance(0.1f);
    joint.SetMaxDistance(0.2f);
    ExpectCopiedSettings(joint);
}

}  // namespace
