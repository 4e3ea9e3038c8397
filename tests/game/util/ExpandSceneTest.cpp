/*
 * Tests the Expand helpers that work on live scene objects: walking a hierarchy, growing lists of
 * UI items, orienting transforms and driving an animator. Each scene test gets a fresh engine from
 * the fixture and builds its small hierarchy in that engine's scene. The plain collection helpers
 * are tested here too, without an engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"
#include "game/util/Expand.h"
#include "support/LogCapture.h"

using engine::GameObject;
using engine::Vector3;
using splurge::Expand;

namespace {

// A minimal component whose id shows whether a copied row carries over the field values of its
// source.
struct Item : engine::ComponentT<Item> {
    int id = 0;
};

class ExpandSceneTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // Bound to the engine's scene, so it has to be declared after `engine`.
    engine::Scene& scene = engine.scene();
};

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (GameObject* go : objects) out.push_back(go->name());
    return out;
}

}  // namespace

TEST_F(ExpandSceneTest, AllChildrenInPreOrderIncludingInactive) {
    GameObject& root = scene.CreateGameObject("root");
    GameObject& a = scene.CreateGameObject("a", &root.transform());
    scene.CreateGameObject("a1", &a.transform()).SetActive(false);
    scene.CreateGameObject("a2", &a.transform());
    scene.CreateGameObject("b", &root.transform());
    // The start object comes first in its own list, and the inactive a1 is kept between its parent
    // and its sibling.
    EXPECT_EQ(Names(Expand::GetAllChild(root)), (std::vector<std::string>{"root", "a", "a1", "a2", "b"}));
    EXPECT_EQ(Names(Expand::GetAllChild(a)), (std::vector<std::string>{"a", "a1", "a2"}));
}

TEST_F(ExpandSceneTest, UIItemsGrowByCopiesOfTheFirstUnderItsParent) {
    GameObject& list = scene.CreateGameObject("list");
    Item& first = scene.CreateGameObject("row", &list.transform()).AddComponent<Item>();
    first.id = 7;
    std::vector<Item*> items{&first};

    // Index 2 in a list of one makes two copies, for indices 1 and 2, and returns the last. The
    // copies are appended to the caller's vector, so the list itself remembers them for the next
    // call.
    Item* third = Expand::GetOrCreatUIItem(items, 2);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(third, items[2]);
    EXPECT_EQ(items[0], &first);
    for (Item* item : items) {
        EXPECT_EQ(item->transform().parent(), &list.transform());
        EXPECT_EQ(item->id, 7);
    }
    EXPECT_NE(&items[1]->gameObject(), &items[2]->gameObject());
    EXPECT_EQ(Expand::GetOrCreatUIItem(items, 1), items[1]);
    EXPECT_EQ(items.size(), 3u) << "existing items are reused";

    // The same growth has to work for a list of handles as for a list of raw pointers.
    std::vector<engine::Handle<Item>> handles{engine::Handle<Item>(first)};
    EXPECT_NE(Expand::GetOrCreatUIItem(handles, 1), nullptr);
    EXPECT_EQ(handles.size(), 2u);
}

TEST_F(ExpandSceneTest, UIItemsOfAnEmptyListLogAndGiveNothing) {
    testsupport::LogCapture log;
    std::vector<Item*> items;
    // With no first item there is nothing to copy, so even index 0 gives null, and the list stays
    // empty. The logged text says that the array has no members and nothing can be created.
    EXPECT_EQ(Expand::GetOrCreatUIItem(items, 0), nullptr);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"数组没有成员 无法创建"});
}

TEST_F(ExpandSceneTest, SetUpAndRelativePosition) {
    GameObject& go = scene.CreateGameObject("go");
    go.transform().SetEulerAngles({0, 30, 0});
    // SetUp turns only the z angle, so that the object's up axis follows the x and y of the given
    // direction; the 5 in z has no effect and the y angle of 30 stays. Up along (-1, 0) is a turn
    // of 90 degrees.
    Expand::SetUp(go.transform(), Vector3(-1, 0, 5));
    EXPECT_NEAR(go.transform().eulerAngles().z, 90, 1e-3f);
    EXPECT_NEAR(go.transform().eulerAngles().y, 30, 1e-3f);
    // Up along (1, 1) is a turn of -45 degrees, read back as 315.
    Expand::SetUp(go.transform(), Vector3(1, 1, 0));
    EXPECT_NEAR(go.transform().eulerAngles().z, 315, 1e-3f);

    GameObject& origin = scene.CreateGameObject("origin");
    origin.transform().SetPosition({1, 0, 0});
    origin.transform().SetEulerAngles({0, 0, 90});
    origin.transform().SetLocalScale({3, 3, 3});
    // The offset from the origin is (0, 2, 0), and undoing the turn of 90 degrees gives (2, 0, 0).
    // The scale of 3 is not divided out, otherwise x would be 0.67.
    Vector3 local = Expand::GetRelativePosition(origin.transform(), {1, 2, 0});
    EXPECT_NEAR(local.x, 2, 1e-5f);
    EXPECT_NEAR(local.y, 0, 1e-5f);
    EXPECT_NEAR(local.z, 0, 1e-5f);
}

TEST(ExpandCollectionTest, ClampedPickAndContains) {
    const std::vector<int> values{4, 5, 6};
    EXPECT_EQ(Expand::GetValueInRange(values, -3), 4);
    EXPECT_EQ(Expand::GetValueInRange(values, 1), 5);
    EXPECT_EQ(Expand::GetValueInRange(values, 99), 6);
    // Clamping cannot help an empty list, so the element type's default comes back.
    EXPECT_EQ(Expand::GetValueInRange(std::vector<int>{}, 0), 0);
    EXPECT_TRUE(Expand::Contains(values, 6));
    EXPECT_FALSE(Expand::Contains(values, 7));
}

TEST_F(ExpandSceneTest, AnimatorClipLengthAndProgress) {
    auto clip = [](const char* name, float length, bool loop) {
        engine::AnimationClip c;
        c.name = name;
        c.length = length;
        c.loop = loop;
        return c;
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(clip("walk", 1.5f, false))
        .AddClip(clip("run", 0.5f, true))
        .AddClip(clip("walk", 9, false));
    // A state has its own name and refers to a clip by the clip's name. GetClipLength below is
    // asked with clip names, SetAnimProgress with state names.
    controller->AddState("Walk", "walk").AddState("Run", "run");
    engine::Animator& anim = scene.CreateGameObject("anim").AddComponent<engine::Animator>(controller);

    EXPECT_EQ(Expand::GetClipLength(&anim, "walk"), 1.5f) << "the first clip of that name";
    EXPECT_EQ(Expand::GetClipLength(&anim, "jump"), 0);
    EXPECT_EQ(Expand::GetClipLength(nullptr, "walk"), 0);

    Expand::SetAnimProgress(&anim, "Run", 0.25f);
    EXPECT_EQ(anim.currentStateName(), "Run");
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.25f);
    // Without the cap, 1.5 would wrap to 0.5 in this looping clip; capped to 1 it wraps to 0.
    Expand::SetAnimProgress(&anim, "Run", 1.5f);
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0) << "progress is capped at 1, the end of the looping clip";
    // A null animator is accepted and ignored; the test passes by getting past this call.
    Expand::SetAnimProgress(nullptr, "Run", 0.5f);
}
