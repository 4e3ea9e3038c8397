/*
 * Checks what the Members() lists drive: remapping handles when an object is copied, finding a
 * handle that still points into the original, and writing a struct as JSON. HolderData covers the
 * shapes a member can take: a handle, a list of handles, a nested record, a list of records and
 * plain values. Holder and Forgetful attach that same data to components, one keeping the
 * inherited remapping and one disabling it. The static_asserts check at compile time that a list
 * is complete.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Members.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/MembersJson.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

struct Part {
    std::string label;
    Handle<GameObject> target;
    static constexpr auto Members() {
        return std::tuple{Member{"label", &Part::label}, Member{"target", &Part::target}};
    }
};

struct HolderData {
    Handle<GameObject> child;
    std::vector<Handle<GameObject>> children;
    Part part;
    std::vector<Part> parts;
    float speed = 1.5f;
    int32_t count = 3;
    bool on = true;
    static constexpr auto Members() {
        return std::tuple{Member{"child", &HolderData::child}, Member{"children", &HolderData::children},
                          Member{"part", &HolderData::part},   Member{"parts", &HolderData::parts},
                          Member{"speed", &HolderData::speed}, Member{"count", &HolderData::count},
                          Member{"on", &HolderData::on}};
    }
};

// Holder writes no OnCloned of its own; naming HolderData as Definition is all it adds, and its
// copies still get their handles remapped.
struct Holder final : ComponentT<Holder>, HolderData {
    using Definition = HolderData;
};

// Forgets its definition's remapping: a copy keeps pointing into the original.
struct Forgetful final : ComponentT<Forgetful>, HolderData {
    using Definition = HolderData;
    // The empty override replaces the inherited remapping, so child still refers to the original's
    // object after a copy.
    void OnCloned(const CloneMap&) override {}
};

// A struct whose list leaves a member out.
struct Forgotten {
    Handle<GameObject> listed;
    Handle<GameObject> left;
    static constexpr auto Members() { return std::tuple{Member{"listed", &Forgotten::listed}}; }
};

static_assert(ListsEveryMember<HolderData>());
static_assert(ListsEveryMember<Part>());
static_assert(!ListsEveryMember<Forgotten>(), "a member left out of an aggregate's list is found");

class MembersTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.scene();
};

}  // namespace

TEST_F(MembersTest, EveryListedHandleOfACopyFollowsTheCopy) {
    GameObject& outside = scene.CreateGameObject("outside");
    GameObject& tpl = scene.CreateTemplate("holder");
    GameObject& a = scene.CreateGameObject("a", &tpl.transform());
    GameObject& b = scene.CreateGameObject("b", &tpl.transform());
    auto& holder = tpl.AddComponent<Holder>();
    holder.child = a;
    // outside is not below the template, so a copy has no counterpart for it and the handle must
    // stay as it is.
    holder.children = {a, b, outside};
    holder.part.target = b;
    holder.parts = {{"x", a}, {"y", outside}};

    GameObject& copy = scene.Instantiate(tpl);
    const Holder& h = *copy.GetComponent<Holder>();
    // Children are copied in order, so index 0 corresponds to a and index 1 to b.
    GameObject& copyA = copy.transform().GetChild(0).gameObject();
    GameObject& copyB = copy.transform().GetChild(1).gameObject();
    EXPECT_EQ(h.child.get(), &copyA);
    EXPECT_EQ(h.children[0].get(), &copyA);
    EXPECT_EQ(h.children[1].get(), &copyB);
    EXPECT_EQ(h.children[2].get(), &outside) << "a handle out of the hierarchy stays";
    EXPECT_EQ(h.part.target.get(), &copyB) << "a listed record's handles follow too";
    EXPECT_EQ(h.parts[0].target.get(), &copyA);
    EXPECT_EQ(h.parts[1].target.get(), &outside);
    EXPECT_EQ(h.parts[0].label, "x");
}

TEST_F(MembersTest, TheMemberLeftInTheOriginalIsNamed) {
    GameObject& original = scene.CreateGameObject("original");
    GameObject& copy = scene.CreateGameObject("copy");
    CloneMap map;
    // The map is filled by hand with a single pair, which tests the helpers without instantiating
    // anything.
    map.Add(original, copy);
    HolderData data;
    data.parts = {{"x", original}};
    // The name given is that of the top-level member, "parts", not the nested "target" that holds
    // the handle. After remapping, no member points into the original and the result is null.
    EXPECT_STREQ(MemberIntoOriginal(map, data), "parts");
    RemapMembers(map, data);
    EXPECT_EQ(MemberIntoOriginal(map, data), nullptr);
    EXPECT_EQ(data.parts[0].target.get(), &copy);
}

TEST_F(MembersTest, ADebugBuildStopsACopyThatPointsIntoItsOriginal) {
    GameObject& tpl = scene.CreateTemplate("forgetful");
    GameObject& a = scene.CreateGameObject("a", &tpl.transform());
    tpl.AddComponent<Forgetful>().child = a;
    // In builds with NDEBUG this macro just runs the statement and expects no death, so the check
    // binds debug builds alone.
    EXPECT_DEBUG_DEATH(scene.Instantiate(tpl), "points into its original");
}

TEST_F(MembersTest, TheJsonFormFollowsTheList) {
    GameObject& a = scene.CreateGameObject("a");
    HolderData data;
    data.child = a;
    data.parts = {{"x", a}};
    MembersJsonOptions options;
    // The callback decides how a referenced object is written: a GameObject becomes its name. The
    // cast also gives null for a null pointer, so an empty handle comes out as JSON null, as for
    // part.target below.
    options.handle = [](const Object* o) {
        auto* g = dynamic_cast<const GameObject*>(o);
        return g ? JsonValue(g->name()) : JsonValue();
    };
    // Keys come out in the order of the Members() list, nested records included.
    EXPECT_EQ(ToJson(MembersToJson(data, options)),
              R"({"child":"a","children":[],"part":{"label":"","target":null},)"
              R"("parts":[{"label":"x","target":"a"}],"speed":1.5,"count":3,"on":true})");
}
