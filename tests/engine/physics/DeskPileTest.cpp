#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Penetration.h"
#include "engine/runtime/Engine.h"
#include "support/TempDir.h"

namespace engine::test {
namespace {

constexpr Vector3 kNoteHalf{0.155f, 0.003f, 0.077f};  // a banknote at twice its size
constexpr Vector3 kDeskHalf{1.5f, 0.1f, 1};           // top at y = 0
constexpr Vector3 kBlastCentre{0, -0.3f, 0};
constexpr int kStepsPerThrow = 3;
constexpr const char* kOutputVariable = "SPLURGE_DESK_PILE_OUT";

// Notes thrown onto a desk as the game throws them: one every three steps from three spawn points
// with random orientations, then left to settle, blasted from under the desk and left again.
// Each pile has an engine of its own.
class DeskPile {
public:
    static constexpr float kStep = 0.02f;

    DeskPile() {
        GameObject& desk = scene.CreateGameObject("desk");
        desk.transform().SetPosition({0, -kDeskHalf.y, 0});
        desk.AddComponent<BoxCollider>().SetSize(kDeskHalf * 2);
    }
    Rigidbody& Note(Vector3 at, Quaternion rotation) {
        GameObject& g = scene.CreateGameObject("note");
        g.transform().SetPositionAndRotation(at, rotation);
        g.AddComponent<BoxCollider>().SetSize(kNoteHalf * 2);
        Rigidbody& rb = g.AddComponent<Rigidbody>();
        rb.SetMass(0.01f);
        rb.SetFreezeWhenSettled(true);
        notes.push_back(&rb);
        return rb;
    }
    void Throw(int count) {
        const Vector3 spawns[] = {{-0.3f, 0.9f, -0.2f}, {0.3f, 1, 0}, {0, 0.8f, 0.25f}};
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> jitter(-0.05f, 0.05f), angle(0, 360);
        for (int i = 0; i < count; ++i) {
            Vector3 at = spawns[i % 3] + Vector3{jitter(rng), jitter(rng), jitter(rng)};
            Note(at, Quaternion::Euler(angle(rng), angle(rng), angle(rng)));
            for (int s = 0; s < kStepsPerThrow; ++s) world.Step(kStep);
        }
    }
    void Settle(float seconds) {
        for (int i = 0; i < seconds / kStep && world.awakeBodyCount() > 0; ++i) world.Step(kStep);
    }
    void Blast() {
        for (Rigidbody* n : notes) n->AddExplosionForce(3, kBlastCentre, 5);
        for (int i = 0; i < 50; ++i) world.Step(kStep);
        Settle(4);
    }
    std::vector<float> Poses() const {
        std::vector<float> out;
        for (const Rigidbody* n : notes) {
            const Vector3 p = n->position();
            const Quaternion q = n->rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    }
    std::vector<float> Drop() {
        Throw(200);
        Settle(4);
        Blast();
        return Poses();
    }
    // The note boxes on the desk's footprint, and the desk.
    std::vector<ShapeGeometry> BoxesOnDesk() const {
        std::vector<ShapeGeometry> boxes;
        for (const Rigidbody* n : notes) {
            ShapeGeometry g = n->gameObject().GetComponent<BoxCollider>()->worldGeometry();
            if (std::abs(g.position.x) < kDeskHalf.x && std::abs(g.position.z) < kDeskHalf.z)
                boxes.push_back(g);
        }
        ShapeGeometry desk;
        desk.position = {0, -kDeskHalf.y, 0};
        desk.halfExtents = kDeskHalf;
        boxes.push_back(desk);
        return boxes;
    }
    void ExpectNoDeepOverlap(const char* when) {
        SCOPED_TRACE(when);
        const std::vector<ShapeGeometry> boxes = BoxesOnDesk();
        const PenetrationStats stats = MeasurePenetration(boxes, 0.001f);
        // No pair deeper than a millimetre or so: at most three just past one millimetre, none past
        // two. The pile is chaotic: the last bit of a sine moves its deepest pair by tenths of a
        // millimetre (1.59 mm in the clang sanitizer build, 1.77 mm in gcc's release build).
        EXPECT_LT(stats.maxDepth, 0.002f);
        EXPECT_LT(stats.meanDepth, 0.0005);
        EXPECT_LE(stats.deepPairs, 3);
        const auto sunk = std::count_if(boxes.begin(), boxes.end() - 1, [](const ShapeGeometry& note) {
            return note.bounds().min().y < -0.0015f;
        });
        EXPECT_EQ(sunk, 0) << "notes below the desk top";
    }

    Engine engine;
    Scene& scene = engine.scene();
    PhysicsWorld& world = engine.physics();
    std::vector<Rigidbody*> notes;
};

std::vector<uint32_t> Bits(const std::vector<float>& values) {
    std::vector<uint32_t> out;
    for (float v : values) out.push_back(std::bit_cast<uint32_t>(v));
    return out;
}

// The same drop in another run of this test binary, which writes its poses to a file.
std::vector<float> DropInChildProcess(const std::string& path) {
    const std::string filter = "--gtest_filter=DeskPileTest.RepeatsBitForBit";
    setenv(kOutputVariable, path.c_str(), 1);
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        execl("/proc/self/exe", "engine_tests", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    unsetenv(kOutputVariable);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<float> poses;
    std::ifstream in(path, std::ios::binary);
    float v;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) poses.push_back(v);
    return poses;
}

TEST(DeskPileTest, RepeatsBitForBit) {
    if (const char* out = std::getenv(kOutputVariable)) {
        const std::vector<float> poses = DeskPile().Drop();
        std::ofstream(out, std::ios::binary)
            .write(reinterpret_cast<const char*>(poses.data()), poses.size() * sizeof(float));
        return;
    }
    const std::vector<float> first = DeskPile().Drop();
    const std::vector<float> second = DeskPile().Drop();
    EXPECT_TRUE(Bits(first) == Bits(second)) << "a second drop in the same process differs";

    testsupport::TempDir dir;
    const std::vector<float> other = DropInChildProcess(dir.str() + "/poses");
    EXPECT_TRUE(Bits(first) == Bits(other)) << "the drop in another process differs";
}

TEST(DeskPileTest, NotesNeitherSinkIntoEachOtherNorIntoTheDesk) {
    DeskPile pile;
    pile.Throw(200);
    pile.Settle(4);
    pile.ExpectNoDeepOverlap("settled");
    pile.Blast();
    pile.ExpectNoDeepOverlap("after a blast");
}

}  // namespace
}  // namespace engine::test
