#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "PhaseClock.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Penetration.h"
#include "engine/runtime/Engine.h"

using namespace engine;

// Banknotes thrown onto a desk as the game throws them in berserk mode: one every 0.05 s from one
// spawn point with a random orientation, left to settle, then blasted from the desk's centre as a
// three-quick-taps blast does. Notes that fall below the desk leave the world, as the kill zone
// under it destroys them. Each phase reports its milliseconds per fixed step of 0.02 s and its
// slowest step; the pile its mean penetration (over overlapping pairs), pairs deeper than a
// millimetre, height, and notes sunk into the desk. The same drop runs in the engine with and
// without freezing and in a Bullet world at its defaults.
namespace {

constexpr float kStep = 0.02f;
constexpr float kThrowInterval = 0.05f;
constexpr int kMaxSettleSteps = 250;
constexpr int kSettledSteps = 50;
constexpr int kBlastSteps = 100;
// The banknote the game should use: 155 x 77 mm at twice its size, 6 mm thick so that it stacks,
// heavy enough that the blast sends it off at about 10 m/s, with the air drag of a note fluttering
// down.
constexpr Vector3 kNoteHalf{0.155f, 0.003f, 0.077f};
constexpr float kNoteMass = 0.5f;
constexpr float kNoteDrag = 2;
constexpr float kNoteAngularDrag = 1;
constexpr Vector3 kSpawn{0, 1.2f, 0};
constexpr Vector3 kDeskHalf{3, 0.1f, 2};  // top at y = 0
constexpr float kKillHeight = -2;         // the kill zone under the desk
// The game's blast: a force for one step, centred a little above the middle of the desk.
constexpr Vector3 kBlastCentre{0, 0.1f, 0};
constexpr float kBlastForce = 300;
constexpr float kBlastRadius = 5;

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

std::vector<Pose> ThrowPoses(int notes) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(0, 360);
    std::vector<Pose> poses;
    for (int i = 0; i < notes; ++i)
        poses.push_back({kSpawn, Quaternion::Euler(angle(rng), angle(rng), angle(rng))});
    return poses;
}

// What one world offers the drop.
class DropWorld {
public:
    virtual ~DropWorld() = default;
    virtual void Throw(const Pose& pose) = 0;
    virtual void Step() = 0;
    virtual int awake() = 0;
    virtual void Blast() = 0;
    virtual std::vector<ShapeGeometry> notes() = 0;
};

class EngineDrop final : public DropWorld {
public:
    explicit EngineDrop(bool freeze) {
        GameObject& desk = scene_.CreateGameObject("desk");
        desk.transform().SetPosition({0, -kDeskHalf.y, 0});
        desk.AddComponent<BoxCollider>().SetSize(kDeskHalf * 2);
        GameObject& note = scene_.CreateTemplate("note");
        note.AddComponent<BoxCollider>().SetSize(kNoteHalf * 2);
        template_ = &note.AddComponent<Rigidbody>();
        template_->SetMass(kNoteMass);
        template_->SetDrag(kNoteDrag);
        template_->SetAngularDrag(kNoteAngularDrag);
        template_->SetFreezeWhenSettled(freeze);
    }
    void Throw(const Pose& pose) override {
        notes_.push_back(&scene_.Instantiate(*template_, pose.position, pose.rotation));
    }
    void Step() override {
        world_.Step(kStep);
        // The kill zone.
        auto fallen = std::remove_if(notes_.begin(), notes_.end(), [&](Rigidbody* n) {
            if (n->position().y > kKillHeight) return false;
            scene_.Destroy(n->gameObject());
            return true;
        });
        if (fallen != notes_.end()) {
            notes_.erase(fallen, notes_.end());
            scene_.FlushDestroyed();
        }
    }
    int awake() override { return world_.awakeBodyCount(); }
    void Blast() override {
        for (Rigidbody* n : notes_) n->AddExplosionForce(kBlastForce, kBlastCentre, kBlastRadius);
    }
    std::vector<ShapeGeometry> notes() override {
        std::vector<ShapeGeometry> out;
        for (Rigidbody* n : notes_)
            out.push_back(n->gameObject().GetComponent<BoxCollider>()->worldGeometry());
        return out;
    }

private:
    Engine engine_;
    Scene& scene_ = engine_.scene();
    PhysicsWorld& world_ = engine_.physics();
    Rigidbody* template_;
    std::vector<Rigidbody*> notes_;
};

btTransform ToBullet(const Pose& p) {
    return btTransform(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w),
                       btVector3(p.position.x, p.position.y, p.position.z));
}

// Bullet's damping that slows a body as the engine's drag does: by 1 / (1 + drag dt) per step.
btScalar BulletDamping(float drag) {
    return 1 - std::pow(1 + drag * kStep, -1 / kStep);
}

class BulletDrop final : public DropWorld {
public:
    BulletDrop() {
        world_.setGravity(btVector3(0, -9.81f, 0));
        noteShape_.calculateLocalInertia(kNoteMass, inertia_);
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &deskShape_);
        info.m_startWorldTransform = ToBullet({{0, -kDeskHalf.y, 0}, Quaternion::identity()});
        desk_ = std::make_unique<btRigidBody>(info);
        world_.addRigidBody(desk_.get());
    }
    ~BulletDrop() override {
        for (auto& n : notes_) world_.removeRigidBody(n.get());
        world_.removeRigidBody(desk_.get());
    }
    void Throw(const Pose& pose) override {
        btRigidBody::btRigidBodyConstructionInfo info(kNoteMass, nullptr, &noteShape_, inertia_);
        info.m_startWorldTransform = ToBullet(pose);
        info.m_linearDamping = BulletDamping(kNoteDrag);
        info.m_angularDamping = BulletDamping(kNoteAngularDrag);
        notes_.push_back(std::make_unique<btRigidBody>(info));
        world_.addRigidBody(notes_.back().get());
    }
    void Step() override {
        world_.stepSimulation(kStep, 0, kStep);
        auto fallen =
            std::remove_if(notes_.begin(), notes_.end(), [&](const std::unique_ptr<btRigidBody>& n) {
                if (n->getWorldTransform().getOrigin().y() > kKillHeight) return false;
                world_.removeRigidBody(n.get());
                return true;
            });
        notes_.erase(fallen, notes_.end());
    }
    int awake() override {
        int n = 0;
        for (auto& b : notes_) n += b->isActive();
        return n;
    }
    void Blast() override {
        const btVector3 centre(kBlastCentre.x, kBlastCentre.y, kBlastCentre.z);
        for (auto& b : notes_) {
            btVector3 away = b->getWorldTransform().getOrigin() - centre;
            const btScalar distance = away.length();
            if (distance > kBlastRadius) continue;
            b->activate(true);
            b->applyCentralForce(away / distance * (kBlastForce * (1 - distance / kBlastRadius)));
        }
    }
    std::vector<ShapeGeometry> notes() override {
        std::vector<ShapeGeometry> out;
        for (auto& b : notes_) {
            const btTransform& t = b->getWorldTransform();
            const btQuaternion q = t.getRotation();
            ShapeGeometry g;
            g.position = {t.getOrigin().x(), t.getOrigin().y(), t.getOrigin().z()};
            g.rotation = {q.x(), q.y(), q.z(), q.w()};
            g.halfExtents = kNoteHalf;
            out.push_back(g);
        }
        return out;
    }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btBoxShape deskShape_{btVector3(kDeskHalf.x, kDeskHalf.y, kDeskHalf.z)};
    btBoxShape noteShape_{btVector3(kNoteHalf.x, kNoteHalf.y, kNoteHalf.z)};
    btVector3 inertia_;
    std::unique_ptr<btRigidBody> desk_;
    std::vector<std::unique_ptr<btRigidBody>> notes_;
};

ShapeGeometry DeskBox() {
    ShapeGeometry desk;
    desk.position = {0, -kDeskHalf.y, 0};
    desk.halfExtents = kDeskHalf;
    return desk;
}

bool OnDesk(const ShapeGeometry& note) {
    return std::abs(note.position.x) < kDeskHalf.x && std::abs(note.position.z) < kDeskHalf.z;
}

// Notes whose centre lies on the desk's footprint below its top: sunk in or fallen through.
int InDesk(const std::vector<ShapeGeometry>& notes) {
    return static_cast<int>(std::count_if(
        notes.begin(), notes.end(), [](const ShapeGeometry& n) { return OnDesk(n) && n.position.y < 0; }));
}

int OnDeskCount(const std::vector<ShapeGeometry>& notes) {
    return static_cast<int>(std::count_if(notes.begin(), notes.end(), OnDesk));
}

void RunDrop(benchmark::State& state, DropWorld& world) {
    const int notes = static_cast<int>(state.range(0));
    const std::vector<Pose> poses = ThrowPoses(notes);
    PhaseClock throwing, settling, settled, blast;
    double awakeWhileThrowing = 0;
    for (auto _ : state) {
        float clock = 0, nextThrow = 0;
        for (int thrown = 0; thrown < notes;) {
            throwing.Time([&] {
                for (; thrown < notes && nextThrow <= clock; nextThrow += kThrowInterval)
                    world.Throw(poses[thrown++]);
                world.Step();
            });
            clock += kStep;
            awakeWhileThrowing += world.awake();
        }
        while (world.awake() > 0 && settling.steps() < kMaxSettleSteps) settling.Time([&] { world.Step(); });
        for (int i = 0; i < kSettledSteps; ++i) settled.Time([&] { world.Step(); });
    }
    const int awakeSettled = world.awake();
    std::vector<ShapeGeometry> boxes = world.notes();
    float height = 0;
    for (const ShapeGeometry& n : boxes)
        if (OnDesk(n)) height = std::max(height, n.bounds().max().y);
    const int inDesk = InDesk(boxes);
    boxes.push_back(DeskBox());
    const PenetrationStats pile = MeasurePenetration(boxes, 0.001f);

    world.Blast();
    for (int i = 0; i < kBlastSteps; ++i) blast.Time([&] { world.Step(); });
    const std::vector<ShapeGeometry> after = world.notes();

    state.counters["throw_ms"] = throwing.mean();
    state.counters["throwWorst_ms"] = throwing.worst();
    state.counters["awakeWhileThrowing"] = awakeWhileThrowing / throwing.steps();
    state.counters["settle_ms"] = settling.mean();
    state.counters["settleSteps"] = settling.steps();
    state.counters["settled_ms"] = settled.mean();
    state.counters["awakeSettled"] = awakeSettled;
    state.counters["blast_ms"] = blast.mean();
    state.counters["blastWorst_ms"] = blast.worst();
    state.counters["penetration_mm"] = pile.meanDepth * 1000;
    state.counters["maxPenetration_mm"] = pile.maxDepth * 1000;
    state.counters["deepPairs"] = pile.deepPairs;
    state.counters["height_mm"] = height * 1000;
    state.counters["inDesk"] = inDesk;
    state.counters["onDeskAfterBlast"] = OnDeskCount(after);
    state.counters["inDeskAfterBlast"] = InDesk(after);
}

void BM_DeskDrop_Frozen(benchmark::State& state) {
    EngineDrop world(true);
    RunDrop(state, world);
}
void BM_DeskDrop_Unfrozen(benchmark::State& state) {
    EngineDrop world(false);
    RunDrop(state, world);
}
void BM_DeskDrop_PlainBullet(benchmark::State& state) {
    BulletDrop world;
    RunDrop(state, world);
}
// Without freezing a pile of thousands of notes costs minutes to build: the three-way comparison
// runs with 500, the engine with freezing with 3,000 too.
BENCHMARK(BM_DeskDrop_Frozen)
    ->Name("DeskDrop_Frozen")
    ->Arg(3000)
    ->Arg(500)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_DeskDrop_Unfrozen)->Name("DeskDrop_Unfrozen")->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_DeskDrop_PlainBullet)
    ->Name("DeskDrop_PlainBullet")
    ->Arg(500)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
