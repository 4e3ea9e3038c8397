/*
 * Checks the life of scene objects: when component hooks run, how activation and destruction
 * spread to children, how templates are copied and how parenting treats the world pose. Recorder
 * writes a tagged line to g_log for each hook, so a test compares that log with the order it
 * expects. Adding a component to an active object wakes it at once, while the hooks from Start
 * onwards wait for RunFrame. Tests clear the log between steps to look at one phase alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

struct Recorder : ComponentT<Recorder> {
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    Handle<GameObject> sibling;
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override { g_log.push_back(tag + ".Update"); }
    void FixedUpdate() override { g_log.push_back(tag + ".FixedUpdate"); }
    void LateUpdate() override { g_log.push_back(tag + ".LateUpdate"); }
    void OnGUI() override { g_log.push_back(tag + ".OnGUI"); }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
    // Without this remapping, a copy's sibling would still refer to the object inside the
    // template.
    void OnCloned(const CloneMap& map) override { map.Remap(sibling); }
};

struct Plain : ComponentT<Plain> {};

class SceneTest : public ::testing::Test {
protected:
    // g_log is global and outlives each fixture, so entries from an earlier test are dropped here.
    void SetUp() override { g_log.clear(); }
    Engine engine;
    Scene& scene = engine.scene();
};

}  // namespace

TEST_F(SceneTest, HooksRunInFrameOrder) {
    scene.CreateGameObject("a").AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    engine.RunFrame(0.02);  // exactly one fixed step
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnGUI"}));
}

TEST_F(SceneTest, OnlyOverriddenHooksAreMasked) {
    Recorder r;
    Plain p;
    // The mask covers the five hooks run from RunFrame. Awake, OnEnable, OnDisable and OnDestroy
    // are overridden too but have no bit in it.
    EXPECT_EQ(r.hookMask(), kHookUpdate | kHookFixedUpdate | kHookLateUpdate | kHookStart | kHookGUI);
    EXPECT_EQ(p.hookMask(), 0u);
}

TEST_F(SceneTest, InactiveObjectsWakeOnActivationAndDisableRecursively) {
    GameObject& parent = scene.CreateGameObject("p");
    // The parent is inactive before the child exists, so even Awake is held back until the parent
    // is activated.
    parent.SetActive(false);
    GameObject& child = scene.CreateGameObject("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(g_log.back(), "c.OnDisable");
    g_log.clear();
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(g_log.empty()) << "no hooks for inactive objects";
}

TEST_F(SceneTest, TemplatesRunNoHooksAndCopiesRemapInnerHandles) {
    GameObject& tpl = scene.CreateTemplate("money");
    GameObject& inner = scene.CreateGameObject("inner", &tpl.transform());
    auto& rec = tpl.AddComponent<Recorder>();
    rec.sibling = Handle<GameObject>(inner);
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(tpl.inScene());
    EXPECT_FALSE(inner.inScene());

    // Given a component, Instantiate copies its whole object, children included, and returns the
    // matching component of the copy.
    Recorder& copy = scene.Instantiate(rec, Vector3{1, 2, 3}, Quaternion::identity());
    EXPECT_EQ(copy.gameObject().name(), "money");
    EXPECT_TRUE(copy.gameObject().activeInHierarchy());
    EXPECT_EQ(copy.transform().position(), (Vector3{1, 2, 3}));
    ASSERT_TRUE(copy.sibling);
    EXPECT_NE(copy.sibling.get(), &inner) << "handle points into the copy";
    EXPECT_EQ(copy.sibling->parent(), &copy.gameObject());
    // The log was empty before the copy was made, so these two entries are the copy's own.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtEndOfFrameAndEmptiesHandles) {
    GameObject& a = scene.CreateGameObject("a");
    GameObject& child = scene.CreateGameObject("child", &a.transform());
    auto& rec = child.AddComponent<Recorder>();
    Handle<GameObject> ha(a), hc(child);
    Handle<Recorder> hr(rec);
    scene.Destroy(a);
    // Destroy only marks the object; handles to it, its child and the child's component hold until
    // RunFrame finishes.
    EXPECT_TRUE(ha && hc && hr) << "still alive until the frame ends";
    g_log.clear();
    engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(g_log.back(), "r.OnDestroy");
    EXPECT_EQ(scene.Find("a"), nullptr);

    // A new object may reuse the slot; old handles stay empty.
    GameObject& b = scene.CreateGameObject("b");
    EXPECT_FALSE(ha);
    EXPECT_TRUE(Handle<GameObject>(b));
}

TEST_F(SceneTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : ComponentT<Spawner> {
        void Update() override {
            // The flag limits the spawner to one object, so the second frame's log has entries
            // from a single Recorder.
            if (!spawned) {
                spawned = true;
                gameObject().scene().CreateGameObject("late").AddComponent<Recorder>("late");
            }
        }
        bool spawned = false;
    };
    scene.CreateGameObject("s").AddComponent<Spawner>();
    engine.RunFrame(1.0 / 60);
    // The new object is awake within the same frame but gets none of that frame's later hooks, not
    // even LateUpdate or OnGUI.
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    g_log.clear();
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(g_log.front(), "late.Start");
}

TEST_F(SceneTest, SetParentKeepsWorldPose) {
    GameObject& p = scene.CreateGameObject("p");
    p.transform().SetLocalPosition({10, 0, 0});
    p.transform().SetLocalScale({2, 2, 2});
    // With an offset, a scale and a rotation on the parent, the child's local position has to undo
    // all three for its world position to stay at (1, 2, 3).
    p.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    GameObject& c = scene.CreateGameObject("c");
    c.transform().SetPosition({1, 2, 3});
    c.transform().SetParent(&p.transform(), true);
    Vector3 w = c.transform().position();
    EXPECT_NEAR(w.x, 1, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(w.z, 3, 1e-4);
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(c.transform().GetSiblingIndex(), 0);
}
