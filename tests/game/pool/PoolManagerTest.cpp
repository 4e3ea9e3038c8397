/*
 * Takes copies of a template out of an object pool, gives them back, and checks where each copy
 * sits in the scene and what was logged. A copy counts as stored when its parent is the pool's
 * container, and as in use when it hangs under the parent passed to the request. The fixture
 * supplies the template, that parent and short forms of the pool calls. The tests depend on the
 * order of their calls, because stored copies come back last in, first out. Component requests use
 * a second kind of stack, keyed by component type instead of by template.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/pool/PoolManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

using engine::GameObject;

// Holds no data: the component tests need only a type to share a stack by and a pointer to
// compare.
struct PoolProbe final : engine::ComponentT<PoolProbe> {};

class PoolManagerTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        tpl = &engine->scene().CreateTemplate("Enemy");
        parent = &engine->scene().CreateGameObject("Parent");
        // Off the origin, so that a world position taken for a local one would show: a copy asked
        // for at {1, 2, 3} would end up at {6, 2, 3}.
        parent->transform().SetPosition({5, 0, 0});
    }
    PoolManager& pool() { return *ctx().poolManager; }
    GameObject* Get(engine::Vector3 at = {}) { return pool().Get(tpl, &parent->transform(), at); }
    // Judged by the parent alone; a copy that is merely inactive does not count as stored.
    bool Pooled(const GameObject* go) { return go->transform().parent() == pool().poolContainer.get(); }
    bool Logged(const testsupport::LogCapture& log, const std::string& text) {
        auto texts = log.Texts();
        // Exactly one match is wanted, so a message logged twice fails like a missing one. Other
        // lines are ignored.
        return std::count(texts.begin(), texts.end(), text) == 1;
    }

    GameObject* tpl = nullptr;
    GameObject* parent = nullptr;
};

TEST_F(PoolManagerTest, ContainerIsAnInactiveChildOfTheGameManagersObject) {
    engine::Transform* container = pool().poolContainer.get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->gameObject().name(), "PoolContainer");
    EXPECT_EQ(container->parent(), &gm().transform());
    EXPECT_FALSE(container->gameObject().activeSelf());
}

TEST_F(PoolManagerTest, GetMakesDistinctCopiesNamedLikeTheTemplateAtThePosition) {
    GameObject* a = Get({1, 2, 3});
    GameObject* b = Get();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Enemy");
    EXPECT_EQ(a->transform().parent(), &parent->transform());
    EXPECT_EQ(a->transform().position(), (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(PoolManagerTest, RecycledCopiesAreHiddenAndReusedLastInFirstOut) {
    GameObject* a = Get();
    GameObject* b = Get();
    // Turned before it is stored, to show below that Get sets a new position but keeps the
    // rotation of the last use.
    b->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    pool().Recycle(tpl, a);
    pool().Recycle(tpl, b);
    EXPECT_TRUE(Pooled(a));
    EXPECT_FALSE(b->activeInHierarchy());

    // The stack holds a, then b. The first Get takes b, the second takes a, and the third finds
    // the stack empty and makes a new copy.
    GameObject* again = Get({7, 0, 0});
    EXPECT_EQ(again, b);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform().position(), (engine::Vector3{7, 0, 0}));
    EXPECT_LT(engine::Quaternion::Angle(again->transform().rotation(), engine::Quaternion::Euler(0, 90, 0)),
              0.01f);
    EXPECT_EQ(Get(), a);
    GameObject* fresh = Get();
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
}

TEST_F(PoolManagerTest, RecyclingTwiceStoresTheObjectOnce) {
    GameObject* a = Get();
    pool().Recycle(tpl, a);
    pool().Recycle(tpl, a);
    EXPECT_EQ(Get(), a);
    // Had the second Recycle stored another entry, this call would hand out a again while it is
    // already in use.
    EXPECT_NE(Get(), a);
}

TEST_F(PoolManagerTest, DestroyedPooledObjectIsSkippedWithItsLogLine) {
    GameObject* a = Get();
    GameObject* b = Get();
    pool().Recycle(tpl, a);
    pool().Recycle(tpl, b);
    engine->scene().Destroy(*b);
    // Runs a frame so that the destruction is complete before the next Get. The dead entry then
    // lies on top of the stack, above a.
    Frames(1);
    // Starts after the recycling, so that only lines of the next Get are counted.
    testsupport::LogCapture log;
    EXPECT_EQ(Get(), a);
    EXPECT_TRUE(Logged(log, "出现bug!!!为啥存进来一个空的东西?Enemy"));
}

TEST_F(PoolManagerTest, BadRequestsLogAndStoreNothing) {
    GameObject& other = engine->scene().CreateTemplate("Other");
    struct Case {
        const char* name;
        std::function<void(GameObject* copy)> act;
        std::string line;
        bool stored;
    };
    // Each action is given a live copy, which the null-object cases leave alone. A null object or
    // template stores nothing, while an unknown template is only reported: the copy is still
    // stored, under that template.
    const Case cases[] = {
        {"get without template",
         [this](GameObject*) { EXPECT_EQ(pool().Get(nullptr, nullptr, {}), nullptr); }, "空prefab", false},
        {"missing object", [this](GameObject*) { pool().Recycle(tpl, nullptr); }, "存入nullEnemy", false},
        {"missing template", [this](GameObject* copy) { pool().Recycle(nullptr, copy); }, "存入null prefab",
         false},
        {"delayed, missing object", [this](GameObject*) { pool().Recycle(tpl, nullptr, 1); }, "存入nullEnemy",
         false},
        {"unmanaged template", [&](GameObject* copy) { pool().Recycle(&other, copy); },
         "存入未被管理的物体Other", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* copy = Get();
        testsupport::LogCapture log;
        c.act(copy);
        EXPECT_TRUE(Logged(log, c.line));
        EXPECT_EQ(Pooled(copy), c.stored);
    }
    EXPECT_NE(pool().Get(&other, nullptr, {}), nullptr);
}

TEST_F(PoolManagerTest, DelayedRecycleWaitsInGameTimeAndStandsStillWhilePaused) {
    GameObject* a = Get();
    // Of the delay of 2, one second passes first. The 3 seconds at time scale 0 add nothing, 0.8
    // more makes 1.8 and 0.4 more makes 2.2. The checks stay clear of exactly 2, so frame rounding
    // cannot decide them.
    pool().Recycle(tpl, a, 2);
    Seconds(1);
    EXPECT_FALSE(Pooled(a));
    EXPECT_TRUE(a->activeInHierarchy());
    engine->time().SetTimeScale(0);
    Seconds(3);
    EXPECT_FALSE(Pooled(a));
    engine->time().SetTimeScale(1);
    Seconds(0.8);
    EXPECT_FALSE(Pooled(a));
    Seconds(0.4);
    EXPECT_TRUE(Pooled(a));
}

TEST_F(PoolManagerTest, ComponentsOfOneTypeShareOneStackAcrossTemplates) {
    GameObject& bulletA = engine->scene().CreateTemplate("BulletA");
    // The component request takes no position, so the copy has to keep this local one under its
    // new parent.
    bulletA.transform().SetLocalPosition({0, 1, 0});
    engine::Handle<PoolProbe> probeA(bulletA.AddComponent<PoolProbe>());
    engine::Handle<PoolProbe> probeB(engine->scene().CreateTemplate("BulletB").AddComponent<PoolProbe>());

    PoolProbe* first = pool().GetGameObjectWithCompont(probeA, &parent->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "BulletA");
    EXPECT_EQ(first->transform().parent(), &parent->transform());
    EXPECT_EQ(first->transform().localPosition(), (engine::Vector3{0, 1, 0}));

    testsupport::LogCapture log;
    pool().RecycleCompont(probeA, first);
    // Unlike the first store of an unseen type, a repeated one is silent. The two requests below
    // show that it left a single entry.
    pool().RecycleCompont(probeA, first);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(Pooled(&first->gameObject()));
    // Asks for BulletB and receives the copy of BulletA, since the stack is found by component
    // type and not by template.
    EXPECT_EQ(pool().GetGameObjectWithCompont(probeB, nullptr), first);
    EXPECT_NE(pool().GetGameObjectWithCompont(probeB, nullptr), first);

    pool().RecycleCompont(probeB, first, 2);
    Seconds(1.8);
    EXPECT_FALSE(Pooled(&first->gameObject()));
    Seconds(0.4);
    EXPECT_TRUE(Pooled(&first->gameObject()));
}

TEST_F(PoolManagerTest, ComponentRecycleOfAnUnseenTypeIsStoredWithAnInformation) {
    // Declared inside the test, so no earlier call can have given the pool a stack for it.
    struct OtherProbe final : engine::ComponentT<OtherProbe> {};
    engine::Handle<OtherProbe> probe(engine->scene().CreateTemplate("Hand").AddComponent<OtherProbe>());
    // Copied by the scene and not by the pool, which keeps the type unknown until the recycle.
    OtherProbe& copy = engine->scene().Instantiate(*probe);
    testsupport::LogCapture log;
    pool().RecycleCompont(probe, &copy);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], (testsupport::LogCapture::Line{engine::LogType::Log, "存入不存在的物体Hand"}));
    EXPECT_EQ(pool().GetGameObjectWithCompont(probe, nullptr), &copy);
}

TEST_F(PoolManagerTest, ClearSomePrefabCatchDestroysThePooledCopies) {
    // Handles instead of plain pointers: they turn false once the object is destroyed, where a
    // pointer would dangle.
    engine::Handle<GameObject> a(Get());
    engine::Handle<GameObject> b(Get());
    pool().Recycle(tpl, a);
    pool().Recycle(tpl, b);
    pool().ClearSomePrefabCatch(tpl);
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    testsupport::LogCapture log;
    EXPECT_NE(Get(), nullptr);
    // An empty log shows that the stack forgot its entries too. A destroyed copy still on it would
    // have been reported by Get.
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace splurge
