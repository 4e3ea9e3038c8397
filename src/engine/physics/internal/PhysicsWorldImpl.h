#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/Broadphase.h"
#include "engine/physics/internal/ChildPairAlgorithm.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/ContactSolver.h"
#include "engine/physics/internal/DynamicsWorld.h"
#include "engine/physics/internal/FreezeCheck.h"
#include "engine/physics/internal/FrozenContacts.h"
#include "engine/physics/internal/PairCache.h"
#include "engine/physics/internal/PairFilter.h"
#include "engine/physics/internal/SpeculativeBoxAlgorithm.h"
#include "engine/physics/internal/TriggerTracker.h"
#include "engine/physics/internal/WorldQueries.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Scene;
class SpringJoint;

// The Bullet side of PhysicsWorld: owns the Bullet world and the state of every registered
// component. Components register when enabled and unregister when disabled; what they need in
// Bullet is (re)built lazily by Flush, before each step and each query.
class PhysicsWorldImpl {
public:
    explicit PhysicsWorldImpl(const PhysicsSettings& settings);
    ~PhysicsWorldImpl();

    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void Register(Collider& c);
    // Without callbacks only when the component is being destroyed without having been disabled.
    void Unregister(Collider& c, bool deliverExits = true);
    void Register(SpringJoint& joint);
    void Unregister(SpringJoint& joint);
    // The collider's shape, trigger flag or material changed.
    void ColliderChanged(ColliderState& c);
    // Mass, drag, kinematic, gravity or rotation settings of the body changed.
    void BodyChanged(BodyState& b);
    void Thaw(BodyState& b);
    // A spring pulls the body this step: whatever frozen it touches thaws.
    void MarkHeld(BodyState& b);
    void Freeze(BodyState& b);
    // A body that settled on a slope too steep to freeze on slides down on little friction, until
    // it settles where it may freeze, for a while at most. Returns whether it slips.
    bool Slip(BodyState& b, bool slip);
    // An explosion sets the body off: for a moment it collides only with colliders of their own
    // (static ones and triggers), so that a blasted pile flies apart as a cloud of bodies each on
    // its own way, rather than as thousands of bodies pushing through each other's contacts at speed.
    void Fling(BodyState& b);

    void Flush();
    void SyncTransforms();
    void Step(float dt);

    const PhysicsSettings& settings() const { return settings_; }
    void SetSettings(const PhysicsSettings& settings);
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const { return (layers_[a & 31] >> (b & 31)) & 1u; }

    WorldQueries& queries() { return queries_; }
    DynamicsWorld& dynamics() { return *dynamics_; }
    uint64_t stepCount() const { return stepCount_; }
    // Moves a body and its transform to a pose now, as a step would have left it.
    void Place(BodyState& b, const btTransform& pose);
    Broadphase& broadphase() { return *broadphase_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int awakeBodyCount() const;
    std::pmr::memory_resource& partnerStorage() { return partnerStorage_; }

private:
    // A new collider state, in the storage of an unregistered one when there is one.
    std::unique_ptr<ColliderState> NewColliderState(Collider& collider);
    void ResolveCollider(ColliderState& c);
    void DetachCollider(ColliderState& c);
    void RebuildBody(BodyState& b);
    float Friction(const BodyState& b) const;
    void RemoveBody(BodyState& b);
    void AddOwnObject(ColliderState& c);
    void RemoveOwnObject(ColliderState& c);
    // Takes an unregistered collider's object out of play / out of the world.
    void Park(ColliderState& c);
    void Unpark(ColliderState& c);
    void MarkCollider(ColliderState& c);
    void MarkBody(BodyState& b);
    void MarkCollidersBelow(GameObject& object);
    // Thaws the bodies around an object that leaves or moves, so that nothing stays frozen in the air.
    void ThawNeighbours(const btCollisionObject& object);
    void RefreshLayers();
    void UpdateGeometry(BodyState& b);
    void ReadTransforms();
    // Lists what a change of this object's transform, parent or layer moved.
    void VisitChanged(GameObject& object);
    void MarkMoved(BodyState& b, bool pose);
    void MarkMoved(ColliderState& c, bool reshape);
    void MoveBody(BodyState& b);
    void MoveCollider(ColliderState& c);
    void Wrote(BodyState& b);
    BodyState* BodyOn(const GameObject& object) const;
    void Learn(Scene& scene);
    // Springs act in every substep: held bodies move far within a step.
    static void BeforeSubstep(btDynamicsWorld* world, btScalar h);
    void WriteBack();
    // Flung bodies whose fling is over collide with other bodies again.
    void Land();
    // Of a fling, the `order`-th of those under way.
    uint64_t FlingSteps(uint64_t order) const;
    void DropBodyPairs(BodyState& b);
    void ScanContacts();
    BodyState* FindBody(const GameObject& object) const;
    // Of the coming step: the bodies that go in one pass (whole_) and those that take the substeps
    // (fine_), and the substeps. Substeps carry piles of thin boxes: the bodies that may touch an
    // awake box take them, unless it flies off in a fling; the others (the shooter's walking
    // capsules) take the step whole, which spares them the substeps' contacts and solving. When
    // none or all need them, the lists stay empty. An idle world keeps them, so that its
    // broadphase goes on at the pace it always had.
    int PlanStep();
    bool NeedsSubsteps(const BodyState& b) const;
    // The pass of a step that begins, in `substeps` (springs act in each).
    void BeginPass(int substeps);

    PhysicsSettings settings_;
    float fixedDeltaTime_ = 0.02f;
    uint32_t layers_[32];
    bool layersChanged_ = false;

    SpeculativeBoxAlgorithm::CreateFunc boxPairs_;  // outlive the dispatcher that uses them
    ChildPairAlgorithm::CreateFunc childPairs_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<PairCache> pairCache_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<Broadphase> broadphase_;
    std::unique_ptr<ContactSolver> solver_;
    std::unique_ptr<DynamicsWorld> dynamics_;
    std::unique_ptr<btEmptyShape> emptyShape_;  // shape of a body without colliders

    std::pmr::unsynchronized_pool_resource partnerStorage_;  // of every WorldObject::partners
    std::vector<std::unique_ptr<BodyState>> bodies_;
    std::vector<std::unique_ptr<ColliderState>> colliders_;
    // Unregistered colliders' states, kept for reuse with their Bullet objects: a pooled object
    // that comes back makes no new state.
    std::vector<std::unique_ptr<ColliderState>> spareColliders_;
    std::vector<SpringJoint*> joints_;
    std::vector<ColliderState*> pendingColliders_;
    std::vector<BodyState*> pendingBodies_;
    std::vector<ColliderState*> flushColliders_;  // scratch of Flush
    std::vector<BodyState*> flushBodies_;
    FrozenContacts frozenContacts_;
    FreezeCheck freezeCheck_;
    std::vector<BodyState*> moved_;   // scratch of WriteBack
    std::vector<BodyState*> nearby_;  // scratch of ThawNeighbours
    std::vector<BodyState*> flung_;   // in the order they were flung
    uint64_t flingOrder_ = 0;         // flings begun while some are under way
    Scene* scene_ = nullptr;          // of the registered components: tells which transforms changed
    std::vector<ObjectId> changed_;   // scratch of ReadTransforms
    std::vector<BodyState*> movedBodies_;
    std::vector<ColliderState*> movedColliders_;
    uint64_t writeSeq_ = 0;
    uint64_t nextOrder_ = 1;
    uint64_t stepCount_ = 0;
    int substeps_ = 1;  // of the pass under way
    int substep_ = 0;   // the one under way
    std::vector<btRigidBody*> whole_, fine_;
    std::vector<int> group_;  // scratch of PlanStep: each body's link towards its group's first
    std::vector<char> fineGroup_;
    TriggerTracker triggers_;
    WorldQueries queries_;
};

}  // namespace engine
