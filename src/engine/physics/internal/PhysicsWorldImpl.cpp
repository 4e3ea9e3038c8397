#include "engine/physics/internal/PhysicsWorldImpl.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletMemory.h"
#include "engine/physics/internal/NearCallback.h"

namespace engine {
namespace {

// Bullet keeps the time a body must rest before it sleeps in a global; it holds our value only
// while our world steps, so other Bullet worlds in the process keep theirs.
class DeactivationTimeScope {
public:
    explicit DeactivationTimeScope(float seconds) : saved_(gDeactivationTime) { gDeactivationTime = seconds; }
    ~DeactivationTimeScope() { gDeactivationTime = saved_; }
    DeactivationTimeScope(const DeactivationTimeScope&) = delete;
    DeactivationTimeScope& operator=(const DeactivationTimeScope&) = delete;

private:
    btScalar saved_;
};

bool IsIdentityPose(const ShapeGeometry& g) {
    return g.position.SqrMagnitude() < 1e-12f && std::abs(std::abs(g.rotation.w) - 1) < 1e-6f;
}

// Takes the item out of the list, filling its place with the last one.
template <class T>
std::unique_ptr<T> SwapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
    std::size_t i = item.index;
    std::unique_ptr<T> removed = std::move(list[i]);
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
    return removed;
}

ColliderState* SolidAt(BodyState* body, int index) {
    if (!body || body->solids.empty()) return nullptr;
    if (body->solids.size() == 1) return body->solids[0];
    return index >= 0 && index < static_cast<int>(body->solids.size()) ? body->solids[index] : nullptr;
}

}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl(const PhysicsSettings& settings) : settings_(settings) {
    UseBulletMemoryPool();
    std::fill(std::begin(layers_), std::end(layers_), ~0u);
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &boxPairs_);
    ChildPairAlgorithm::Register(childPairs_, *dispatcher_, *configuration_);
    dispatcher_->setNearCallback(&NearCallback);
    pairCache_ = std::make_unique<PairCache>();
    filter_ = std::make_unique<PairFilter>(layers_);
    pairCache_->setOverlapFilterCallback(filter_.get());
    broadphase_ = std::make_unique<Broadphase>(pairCache_.get());
    solver_ = std::make_unique<ContactSolver>();
    dynamics_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                configuration_.get());
    // Sleeping and frozen bodies keep their boxes; only moving ones need new ones each step.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->setInternalTickCallback(&PhysicsWorldImpl::BeforeSubstep, this, true);
    emptyShape_ = std::make_unique<btEmptyShape>();
    SetSettings(settings);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    auto& objects = dynamics_->getCollisionObjectArray();
    while (objects.size() > 0) dynamics_->removeCollisionObject(objects[objects.size() - 1]);
    for (auto& b : bodies_) b->rigidbody->state_ = nullptr;
    for (auto& c : colliders_) c->collider->state_ = nullptr;
    for (SpringJoint* j : joints_) j->world_ = nullptr;
}

void PhysicsWorldImpl::SetSettings(const PhysicsSettings& settings) {
    settings_ = settings;
    btContactSolverInfo& info = dynamics_->getSolverInfo();
    info.m_numIterations = std::max(1, settings.solverIterations);
    // Resolve every penetration by split impulses: pushing thin boxes apart through their velocity
    // makes piles jitter and never rest.
    info.m_splitImpulse = true;
    info.m_splitImpulsePenetrationThreshold = 0;
    // Whole warm starts: a pile carries its weight over from the step before, where 15% of it
    // would have to be rebuilt by each step's few iterations.
    info.m_warmstartingFactor = 1;
    // Friction in both directions of the contact plane, kept from step to step; with Bullet's one
    // direction along the sliding, a resting note slides freely across it.
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING |
                         SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
    dynamics_->setGravity(ToBt(settings.gravity));
    solver_->SetUp(settings.gravity == Vector3{} ? btVector3(0, 0, 0) : -ToBt(settings.gravity).normalized());
    for (auto& b : bodies_) b->ApplyMode(settings_, fixedDeltaTime_);
    for (auto& c : colliders_) MarkCollider(*c);
}

void PhysicsWorldImpl::SetLayerCollision(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    uint32_t before = layers_[a];
    if (collide) {
        layers_[a] |= 1u << b;
        layers_[b] |= 1u << a;
    } else {
        layers_[a] &= ~(1u << b);
        layers_[b] &= ~(1u << a);
    }
    if (layers_[a] != before) layersChanged_ = true;
}

void PhysicsWorldImpl::Register(Rigidbody& rb) {
    auto owned = std::make_unique<BodyState>(rb, *this, nextOrder_++);
    BodyState& b = *owned;
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, emptyShape_.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.index = bodies_.size();
    bodies_.push_back(std::move(owned));
    rb.state_ = &b;
    Learn(rb.gameObject().scene());
    MarkBody(b);
    MarkCollidersBelow(rb.gameObject());
}

void PhysicsWorldImpl::Unregister(Rigidbody& rb) {
    BodyState& b = *rb.state_;
    rb.velocity_ = FromBt(b.body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b.body->getAngularVelocity());
    RemoveBody(b);
    if (b.flung) std::erase(flung_, &b);
    for (auto* list : {&b.solids, &b.triggers})
        for (ColliderState* c : *list) {
            c->owner = nullptr;
            c->childIndex = -1;
            MarkCollider(*c);
        }
    std::erase(pendingBodies_, &b);
    rb.state_ = nullptr;
    SwapRemove(bodies_, b);
}

void PhysicsWorldImpl::Register(Collider& collider) {
    std::unique_ptr<ColliderState> owned = NewColliderState(collider);
    ColliderState& c = *owned;
    c.index = colliders_.size();
    colliders_.push_back(std::move(owned));
    collider.state_ = &c;
    Learn(collider.gameObject().scene());
    MarkCollider(c);
}

void PhysicsWorldImpl::Learn(Scene& scene) {
    assert((!scene_ || scene_ == &scene) && "one physics world serves one scene");
    scene_ = &scene;
}

void PhysicsWorldImpl::Unregister(Collider& collider, bool deliverExits) {
    ColliderState& c = *collider.state_;
    triggers_.Remove(c, deliverExits);
    Park(c);
    DetachCollider(c);
    std::erase(pendingColliders_, &c);
    collider.state_ = nullptr;
    spareColliders_.push_back(SwapRemove(colliders_, c));
}

std::unique_ptr<ColliderState> PhysicsWorldImpl::NewColliderState(Collider& collider) {
    const uint64_t order = nextOrder_++;
    if (spareColliders_.empty()) return std::make_unique<ColliderState>(collider, *this, order);
    // A state as new, in the storage of an unregistered one, with the Bullet object that one had
    // (out of the world, and set up again when it goes back in).
    std::unique_ptr<ColliderState> c = std::move(spareColliders_.back());
    spareColliders_.pop_back();
    std::unique_ptr<btCollisionObject> object = std::move(c->object);
    std::unique_ptr<btCollisionShape> shape = std::move(c->shape);
    const ShapeGeometry built = c->built;
    const float builtMargin = c->builtMargin;
    const bool parked = c->parked;
    btDbvtNode* colliderLeaf = c->colliderLeaf;
    btDbvtNode* ownedLeaf = c->ownedLeaf;
    std::destroy_at(c.get());
    std::construct_at(c.get(), collider, *this, order);
    c->object = std::move(object);
    c->shape = std::move(shape);
    c->built = built;
    c->builtMargin = builtMargin;
    c->parked = parked;
    c->colliderLeaf = colliderLeaf;
    c->ownedLeaf = ownedLeaf;
    return c;
}

void PhysicsWorldImpl::Register(SpringJoint& joint) {
    joints_.push_back(&joint);
}

void PhysicsWorldImpl::Unregister(SpringJoint& joint) {
    std::erase(joints_, &joint);
}

void PhysicsWorldImpl::ColliderChanged(ColliderState& c) {
    MarkCollider(c);
}

void PhysicsWorldImpl::BodyChanged(BodyState& b) {
    if (b.frozen && b.rigidbody->isKinematic()) Thaw(b);  // kinematic bodies never freeze
    b.ApplyMode(settings_, fixedDeltaTime_);
    if (!b.immovable()) b.body->activate(true);
}

void PhysicsWorldImpl::Thaw(BodyState& b) {
    const bool wasFrozen = b.frozen;
    b.Thaw(settings_, fixedDeltaTime_);
    if (!wasFrozen) return;
    b.resting = false;
    // Frozen, it kept no pairs with what rests: it finds them again.
    if (btBroadphaseProxy* proxy = b.body->getBroadphaseHandle(); proxy && b.inWorld)
        b.flung ? broadphase_->FindColliderPairs(proxy) : broadphase_->FindPairs(proxy);
}

void PhysicsWorldImpl::Fling(BodyState& b) {
    b.flungUntil = stepCount_ + FlingSteps(flingOrder_++);
    if (!b.flung) {
        b.flung = true;
        flung_.push_back(&b);
        DropBodyPairs(b);
    }
    Thaw(b);
}

uint64_t PhysicsWorldImpl::FlingSteps(uint64_t order) const {
    // Long enough for a blasted note to leave its pile's neighbours behind and come down again; the
    // ends of the flings of one blast are spread over some steps, so that a cloud of thousands of
    // notes does not meet again all at once.
    constexpr float kFlingTime = 1.5f, kLandingSpread = 0.6f;
    const auto steps = static_cast<uint64_t>(std::ceil(kFlingTime / fixedDeltaTime_));
    const auto spread = static_cast<uint64_t>(std::ceil(kLandingSpread / fixedDeltaTime_));
    return steps + order % std::max<uint64_t>(1, spread);
}

void PhysicsWorldImpl::DropBodyPairs(BodyState& b) {
    btBroadphaseProxy* proxy = b.body->getBroadphaseHandle();
    if (!proxy || !b.inWorld) return;
    auto& partners = b.partners;
    for (std::size_t i = 0; i < partners.size();) {
        btBroadphaseProxy* other = partners[i];
        const std::size_t before = partners.size();
        if (WorldObject::Of(static_cast<btCollisionObject*>(other->m_clientObject))->kind ==
            WorldObject::Kind::Body)
            pairCache_->removeOverlappingPair(proxy, other, dispatcher_.get());
        if (partners.size() == before) ++i;
    }
}

void PhysicsWorldImpl::Land() {
    std::size_t kept = 0;
    for (BodyState* b : flung_) {
        if (stepCount_ < b->flungUntil) {
            flung_[kept++] = b;
            continue;
        }
        b->flung = false;
        if (b->inWorld) broadphase_->FindPairs(b->body->getBroadphaseHandle());  // its neighbours again
    }
    flung_.resize(kept);
    if (flung_.empty()) flingOrder_ = 0;
}

void PhysicsWorldImpl::Freeze(BodyState& b) {
    if (b.frozen || !b.dynamic()) return;
    b.Freeze(settings_, fixedDeltaTime_);
    b.resting = true;
    btBroadphaseProxy* proxy = b.body->getBroadphaseHandle();
    if (!b.inWorld || !proxy) return;
    // Its box stays as it is now: the one of the last substep was made before the solver moved it.
    dynamics_->UpdateAabb(*b.body);
    // Drop the pairs (and contact manifolds) with other resting objects.
    auto& partners = b.partners;
    for (std::size_t i = 0; i < partners.size();) {
        btBroadphaseProxy* other = partners[i];
        const std::size_t before = partners.size();
        if (WorldObject::Of(static_cast<btCollisionObject*>(other->m_clientObject))->resting)
            pairCache_->removeOverlappingPair(proxy, other, dispatcher_.get());
        if (partners.size() == before) ++i;
    }
}

void PhysicsWorldImpl::MarkCollider(ColliderState& c) {
    if (c.pending) return;
    c.pending = true;
    pendingColliders_.push_back(&c);
}

void PhysicsWorldImpl::MarkBody(BodyState& b) {
    if (b.pending) return;
    b.pending = true;
    pendingBodies_.push_back(&b);
}

void PhysicsWorldImpl::MarkCollidersBelow(GameObject& object) {
    object.ForEachInHierarchy([this](GameObject& g) {
        for (auto& component : g.components())
            if (auto* c = ComponentCast<Collider>(component.get()); c && c->state_) MarkCollider(*c->state_);
    });
}

BodyState* PhysicsWorldImpl::BodyOn(const GameObject& object) const {
    for (auto& component : object.components())
        if (auto* rb = ComponentCast<Rigidbody>(component.get());
            rb && rb->state_ && rb->state_->physics == this)
            return rb->state_;
    return nullptr;
}

BodyState* PhysicsWorldImpl::FindBody(const GameObject& object) const {
    for (const GameObject* g = &object; g; g = g->parent())
        if (BodyState* b = BodyOn(*g)) return b;
    return nullptr;
}

void PhysicsWorldImpl::Flush() {
    if (layersChanged_) RefreshLayers();
    // Colliders first: they decide which bodies need new shapes. The lists swap with scratch ones
    // so that their buffers are kept.
    while (!pendingColliders_.empty() || !pendingBodies_.empty()) {
        flushColliders_.swap(pendingColliders_);
        for (ColliderState* c : flushColliders_) {
            c->pending = false;
            ResolveCollider(*c);
        }
        flushColliders_.clear();
        flushBodies_.swap(pendingBodies_);
        for (BodyState* b : flushBodies_) {
            b->pending = false;
            RebuildBody(*b);
        }
        flushBodies_.clear();
    }
}

void PhysicsWorldImpl::ResolveCollider(ColliderState& c) {
    Collider& collider = *c.collider;
    GameObject& object = collider.gameObject();
    BodyState* target = FindBody(object);
    DetachCollider(c);

    Transform& t = object.transform();
    c.isTrigger = collider.isTrigger();
    c.layer = object.layer();
    c.scale = t.lossyScale();
    ShapeGeometry own = collider.LocalGeometry(c.scale);
    c.world = own.Placed(t.position(), t.rotation());
    c.owner = target;
    if (target) {
        const Transform& bt = target->rigidbody->transform();
        c.local = c.world.RelativeTo(bt.position(), bt.rotation());
    } else {
        c.local = own;
    }
    c.BuildShape(settings_);
    if (target && !c.isTrigger) {
        Unpark(c);
        target->solids.push_back(&c);
        MarkBody(*target);
    } else {
        if (target) target->triggers.push_back(&c);
        AddOwnObject(c);
    }
}

void PhysicsWorldImpl::DetachCollider(ColliderState& c) {
    RemoveOwnObject(c);
    BodyState* b = c.owner;
    if (!b) return;
    if (std::erase(b->solids, &c) > 0) {
        // The body's shape uses this collider's: take it out of the world until rebuilt.
        RemoveBody(*b);
        b->body->setCollisionShape(emptyShape_.get());
        b->compound.reset();
        MarkBody(*b);
    }
    std::erase(b->triggers, &c);
    c.owner = nullptr;
    c.childIndex = -1;
}

void PhysicsWorldImpl::RebuildBody(BodyState& b) {
    RemoveBody(b);
    Rigidbody& rb = *b.rigidbody;
    GameObject& object = rb.gameObject();
    const Transform& t = object.transform();

    b.compound.reset();
    btCollisionShape* shape = emptyShape_.get();
    if (b.solids.size() == 1 && IsIdentityPose(b.solids[0]->local)) {
        shape = b.solids[0]->shape.get();
        b.solids[0]->childIndex = 0;
    } else if (!b.solids.empty()) {
        b.compound =
            std::make_unique<btCompoundShape>(b.solids.size() > 8, static_cast<int>(b.solids.size()));
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            ColliderState& c = *b.solids[i];
            b.compound->addChildShape(ToBt(c.local.position, c.local.rotation), c.shape.get());
            c.childIndex = static_cast<int>(i);
        }
        shape = b.compound.get();
    }
    b.body->setCollisionShape(shape);
    b.boxes = std::any_of(b.solids.begin(), b.solids.end(), [](const ColliderState* c) {
        return c->shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
    });
    b.radius = shape->getAngularMotionDisc();
    const Collider* material = b.solids.empty() ? nullptr : b.solids[0]->collider;
    b.slipping = false;
    b.body->setFriction(Friction(b));
    b.body->setRestitution(material ? material->bounciness() : 0.0f);
    b.layer = object.layer();
    b.seenVersion = t.version();
    b.Teleport(ToBt(t.position(), t.rotation()));
    b.ApplyMode(settings_, fixedDeltaTime_);
    if (!b.built && !b.immovable()) {
        // Start with the velocities set before the body existed.
        b.body->setLinearVelocity(ToBt(rb.velocity_));
        b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    }
    b.built = true;
    dynamics_->addRigidBody(b.body.get());
    b.inWorld = true;
    UpdateGeometry(b);
}

float PhysicsWorldImpl::Friction(const BodyState& b) const {
    // Slipping, a note on notes slides down a slope of a few degrees.
    constexpr float kSlipping = 0.1f;
    const Collider* material = b.solids.empty() ? nullptr : b.solids[0]->collider;
    return (material ? material->friction() : 0.6f) * (b.slipping ? kSlipping : 1.0f);
}

bool PhysicsWorldImpl::Slip(BodyState& b, bool slip) {
    // It slips for a while at most: one that is still on a steep slope then is where the pile
    // holds it.
    constexpr float kLongestSlip = 0.5f;  // s
    if (slip && b.slipping && (stepCount_ - b.slipSince) * fixedDeltaTime_ > kLongestSlip)
        slip = false;
    else if (slip && !b.slipping)
        b.slipSince = stepCount_;
    if (b.slipping != slip) {
        b.slipping = slip;
        b.body->setFriction(Friction(b));
    }
    return slip;
}

void PhysicsWorldImpl::RemoveBody(BodyState& b) {
    if (!b.inWorld) return;
    ThawNeighbours(*b.body);
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsWorldImpl::Park(ColliderState& c) {
    if (!c.inWorld) return;
    // Out of play but in the world, so that a pooled object that comes back makes no new broadphase
    // entry.
    if (!c.isTrigger) ThawNeighbours(*c.object);
    pairCache_->removeOverlappingPairsContainingProxy(c.object->getBroadphaseHandle(), dispatcher_.get());
    c.object->forceActivationState(DISABLE_SIMULATION);
    c.parked = true;
    c.inWorld = false;
}

void PhysicsWorldImpl::Unpark(ColliderState& c) {
    if (!c.parked) return;
    dynamics_->removeCollisionObject(c.object.get());
    c.parked = false;
}

void PhysicsWorldImpl::AddOwnObject(ColliderState& c) {
    if (!c.object) c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object;
    o.setUserPointer(&c);
    o.setCollisionShape(c.shape.get());
    c.radius = c.shape->getAngularMotionDisc();
    o.setWorldTransform(c.ObjectTransform());
    o.setFriction(c.collider->friction());
    o.setRestitution(c.collider->bounciness());
    if (c.isTrigger) {
        // Always active, so that it sees sleeping and frozen bodies too.
        o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
        o.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o.forceActivationState(ISLAND_SLEEPING);
    }
    c.resting = !c.isTrigger;
    if (c.parked) {
        c.parked = false;
        broadphase_->Refile(o.getBroadphaseHandle());
        dynamics_->UpdateAabb(o);
        broadphase_->FindPairs(o.getBroadphaseHandle());  // where it parked its box may still be
    } else {
        dynamics_->addCollisionObject(&o);
        dynamics_->UpdateAabb(o);  // with the margin of every other box, which Bullet's own lacks
    }
    c.inWorld = true;
}

void PhysicsWorldImpl::RemoveOwnObject(ColliderState& c) {
    if (!c.inWorld) return;
    if (!c.isTrigger) ThawNeighbours(*c.object);
    dynamics_->removeCollisionObject(c.object.get());
    c.inWorld = false;
}

void PhysicsWorldImpl::ThawNeighbours(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    const BodyState* self = WorldObject::Of(&object)->owner;
    nearby_.clear();
    queries_.BodiesInBox(*broadphase_, FromBt(proxy->m_aabbMin), FromBt(proxy->m_aabbMax), nearby_);
    for (BodyState* b : nearby_)
        if (b != self && b->dynamic()) Thaw(*b);
}

void PhysicsWorldImpl::RefreshLayers() {
    layersChanged_ = false;
    auto& objects = dynamics_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) dynamics_->refreshBroadphaseProxy(objects[i]);
}

void PhysicsWorldImpl::UpdateGeometry(BodyState& b) {
    const btTransform& pose = b.body->getWorldTransform();
    Vector3 p = FromBt(pose.getOrigin());
    Quaternion q = FromBt(pose.getRotation());
    for (ColliderState* c : b.solids) c->world = c->local.Placed(p, q);
    for (ColliderState* c : b.triggers) {
        c->world = c->local.Placed(p, q);
        c->object->setWorldTransform(c->ObjectTransform());
    }
}

void PhysicsWorldImpl::SyncTransforms() {
    Flush();
    ReadTransforms();
}

void PhysicsWorldImpl::Step(float dt) {
    if (!(dt > 0)) return;
    if (dt != fixedDeltaTime_) {
        fixedDeltaTime_ = dt;
        for (auto& b : bodies_) b->ApplyMode(settings_, fixedDeltaTime_);
    }
    ++stepCount_;
    SyncTransforms();
    for (std::size_t i = 0; i < joints_.size(); ++i) joints_[i]->BeginStep(dt);
    const int substeps = PlanStep();
    {
        DeactivationTimeScope scope(settings_.sleepTime);
        if (fine_.empty() || whole_.empty()) {
            BeginPass(substeps);
            dynamics_->Step(dt, substeps);
        } else {
            BeginPass(1);
            dynamics_->Step(dt, substeps, whole_, fine_);
        }
    }
    // Boxes made between steps reach as far as a full substep would take their bodies, however
    // many substeps the last step took.
    dynamics_->SetSweepTime(dt / std::max(1, settings_.substeps));
    WriteBack();
    ScanContacts();
    Land();
}

void PhysicsWorldImpl::ReadTransforms() {
    if (scene_) scene_->TakeChangedObjects(changed_);
    for (ObjectId id : changed_)
        if (auto* object = static_cast<GameObject*>(Object::Resolve(id))) VisitChanged(*object);
    for (BodyState* b : movedBodies_) {
        b->moved = false;
        MoveBody(*b);
    }
    movedBodies_.clear();
    for (ColliderState* c : movedColliders_) {
        c->moved = false;
        MoveCollider(*c);
    }
    movedColliders_.clear();
    for (auto& owned : bodies_) {
        BodyState& b = *owned;
        if (!b.inWorld) continue;
        b.wasActive = b.body->isActive() && !b.frozen;
        b.velocityBefore = b.body->getLinearVelocity();
        b.angularVelocityBefore = b.body->getAngularVelocity();
    }
    Flush();
}

void PhysicsWorldImpl::VisitChanged(GameObject& object) {
    // Listed by our own write of a body's pose: the colliders of the body went along, and so did
    // the bodies below that were written after it; others below must follow.
    if (BodyState* written = BodyOn(object);
        written && written->seenVersion == object.transform().version()) {
        MarkMoved(*written, false);
        for (auto& child : object.children())
            child->ForEachInHierarchy([&](GameObject& g) {
                if (BodyState* b = BodyOn(g); b && b->writeSeq < written->writeSeq) MarkMoved(*b, true);
            });
        return;
    }
    object.ForEachInHierarchy([&](GameObject& g) {
        for (auto& component : g.components()) {
            if (auto* rb = ComponentCast<Rigidbody>(component.get())) {
                if (rb->state_ && rb->state_->physics == this) MarkMoved(*rb->state_, true);
            } else if (auto* c = ComponentCast<Collider>(component.get()); c && c->state_) {
                // A change between a collider and its body reshapes the body.
                bool between = false;
                if (const BodyState* owner = c->state_->owner) {
                    const GameObject* bodyObject = &owner->rigidbody->gameObject();
                    for (const GameObject* a = object.parent(); a && !between; a = a->parent())
                        between = a == bodyObject;
                }
                MarkMoved(*c->state_, between);
            }
        }
    });
}

void PhysicsWorldImpl::MarkMoved(BodyState& b, bool pose) {
    b.movedPose = b.movedPose || pose;
    if (b.moved) return;
    b.moved = true;
    movedBodies_.push_back(&b);
}

void PhysicsWorldImpl::MarkMoved(ColliderState& c, bool reshape) {
    c.reshape = c.reshape || reshape;
    if (c.moved) return;
    c.moved = true;
    movedColliders_.push_back(&c);
}

void PhysicsWorldImpl::MoveBody(BodyState& b) {
    const bool pose = std::exchange(b.movedPose, false);
    if (!b.inWorld || b.pending) return;
    GameObject& object = b.rigidbody->gameObject();
    if (object.layer() != b.layer) {
        b.layer = object.layer();
        dynamics_->refreshBroadphaseProxy(b.body.get());
    }
    for (ColliderState* c : b.solids)
        if (c->collider->gameObject().layer() != c->layer) c->layer = c->collider->gameObject().layer();
    if (!pose) return;
    const Transform& t = object.transform();
    b.seenVersion = t.version();
    for (auto* list : {&b.solids, &b.triggers})
        for (ColliderState* c : *list)
            if (c->collider->transform().lossyScale() != c->scale) MarkCollider(*c);
    btTransform to = ToBt(t.position(), t.rotation());
    if (b.rigidbody->isKinematic()) {
        b.body->setWorldTransform(to);  // a kinematic move: Bullet derives its velocity
    } else {
        b.Teleport(to);
        Thaw(b);
        dynamics_->UpdateAabb(*b.body);
    }
    UpdateGeometry(b);
}

void PhysicsWorldImpl::MoveCollider(ColliderState& c) {
    const bool reshape = std::exchange(c.reshape, false);
    if (c.pending) return;
    GameObject& object = c.collider->gameObject();
    if (object.layer() != c.layer) {
        c.layer = object.layer();
        if (c.inWorld) dynamics_->refreshBroadphaseProxy(c.object.get());
    }
    const Transform& t = object.transform();
    if (reshape || FindBody(object) != c.owner || t.lossyScale() != c.scale) {
        MarkCollider(c);
        return;
    }
    if (c.owner) return;  // its body carries it
    // A transform written again with the pose it had (an animation holding its last key) moves
    // nothing, and must not keep what rests on it awake.
    const ShapeGeometry placed = c.local.Placed(t.position(), t.rotation());
    if (placed.position == c.world.position && placed.rotation == c.world.rotation) return;
    // A static collider moved: what rested on it, where it was or is now, must not hang frozen.
    if (!c.isTrigger) ThawNeighbours(*c.object);
    c.world = placed;
    c.object->setWorldTransform(c.ObjectTransform());
    dynamics_->UpdateAabb(*c.object);
    if (!c.isTrigger) ThawNeighbours(*c.object);
}

void PhysicsWorldImpl::Wrote(BodyState& b) {
    b.seenVersion = b.rigidbody->transform().version();
    b.writeSeq = ++writeSeq_;
}

void PhysicsWorldImpl::Place(BodyState& b, const btTransform& pose) {
    b.Teleport(pose);
    dynamics_->UpdateAabb(*b.body);
    b.rigidbody->transform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    Wrote(b);
    UpdateGeometry(b);
}

void PhysicsWorldImpl::BeginPass(int substeps) {
    substeps_ = substeps;
    substep_ = 0;
}

void PhysicsWorldImpl::BeforeSubstep(btDynamicsWorld* world, btScalar h) {
    auto& self = *static_cast<PhysicsWorldImpl*>(world->getWorldUserInfo());
    // A split step moves the whole bodies first, in one pass, then the others in substeps.
    if (self.substep_ == self.substeps_)
        self.BeginPass(static_cast<int>(std::lround(self.fixedDeltaTime_ / h)));
    const float done = static_cast<float>(++self.substep_) / self.substeps_;
    for (std::size_t i = 0; i < self.joints_.size(); ++i) self.joints_[i]->Apply(h, done);
}

void PhysicsWorldImpl::MarkHeld(BodyState& b) {
    b.heldStep = stepCount_;
}

void PhysicsWorldImpl::WriteBack() {
    moved_.clear();
    bool nested = false;
    for (auto& owned : bodies_) {
        BodyState& b = *owned;
        if (!b.inWorld || !b.dynamic() || (!b.wasActive && !b.awake())) continue;
        moved_.push_back(&b);
        nested = nested || b.rigidbody->gameObject().parent();
    }
    // Parents first: writing a parent drags its children's transforms along.
    if (nested) {
        auto depth = [](const BodyState* b) {
            int d = 0;
            for (const GameObject* g = b->rigidbody->gameObject().parent(); g; g = g->parent()) ++d;
            return d;
        };
        // Ties keep the list's order (that of the bodies), without the buffer of std::stable_sort.
        std::sort(moved_.begin(), moved_.end(), [&](const BodyState* x, const BodyState* y) {
            const int dx = depth(x), dy = depth(y);
            return dx != dy ? dx < dy : x->index < y->index;
        });
    }
    for (BodyState* b : moved_) {
        const btTransform& pose = b->body->getWorldTransform();
        b->rigidbody->transform().SetPositionAndRotation(FromBt(pose.getOrigin()),
                                                         FromBt(pose.getRotation()));
        Wrote(*b);
    }
    for (BodyState* b : moved_) {
        UpdateGeometry(*b);
        // One that fell asleep keeps its box until it wakes: the box must hold where it rests.
        if (!b->body->isActive()) dynamics_->UpdateAabb(*b->body);
        bool settled = b->body->getActivationState() == ISLAND_SLEEPING ||
                       b->body->getDeactivationTime() >= settings_.sleepTime - fixedDeltaTime_ / 2;
        if (settled && b->rigidbody->freezeWhenSettled() && !b->frozen && !b->flung) freezeCheck_.Add(*b);
    }
}

void PhysicsWorldImpl::ScanContacts() {
    triggers_.BeginStep();
    frozenContacts_.Begin();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        WorldObject* w0 = WorldObject::Of(m->getBody0());
        WorldObject* w1 = WorldObject::Of(m->getBody1());
        ColliderState* c0 = w0->AsCollider();
        ColliderState* c1 = w1->AsCollider();
        if ((c0 && c0->isTrigger) || (c1 && c1->isTrigger)) {
            for (int j = 0; j < points; ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                if (pt.getDistance() > 0) continue;
                ColliderState* a = c0 ? c0 : SolidAt(w0->AsBody(), pt.m_index0);
                ColliderState* b = c1 ? c1 : SolidAt(w1->AsBody(), pt.m_index1);
                if (a && b) triggers_.Report(*a, *b);
            }
            continue;
        }
        freezeCheck_.Contact(*m, *w0, *w1);
        BodyState* b0 = w0->AsBody();
        BodyState* b1 = w1->AsBody();
        if (!b0 || !b1 || b0->frozen == b1->frozen) continue;
        BodyState& frozen = b0->frozen ? *b0 : *b1;
        BodyState& mover = b0->frozen ? *b1 : *b0;
        if (mover.body->isActive()) frozenContacts_.Check(mover, frozen, *m, &mover == b0, *this);
    }
    frozenContacts_.Resolve(*this);
    freezeCheck_.Resolve(*this);
    triggers_.Deliver();
}

int PhysicsWorldImpl::PlanStep() {
    whole_.clear();
    fine_.clear();
    const int full = std::max(1, settings_.substeps);
    // Bodies that may touch within the step, through pairs of bodies that both move, go together.
    const std::size_t n = bodies_.size();
    group_.resize(n);
    for (std::size_t i = 0; i < n; ++i) group_[i] = static_cast<int>(i);
    auto root = [&](int i) {
        while (group_[i] != i) i = group_[i] = group_[group_[i]];
        return i;
    };
    const btBroadphasePairArray& pairs = pairCache_->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        BodyState* a =
            WorldObject::Of(static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject))->AsBody();
        BodyState* b =
            WorldObject::Of(static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject))->AsBody();
        if (!a || !b || a->immovable() || b->immovable()) continue;
        const int ra = root(static_cast<int>(a->index)), rb = root(static_cast<int>(b->index));
        if (ra != rb) group_[std::max(ra, rb)] = std::min(ra, rb);
    }
    fineGroup_.assign(n, 0);
    bool any = false;
    for (const auto& b : bodies_) {
        if (!b->inWorld || !b->dynamic() || !b->awake()) continue;
        any = true;
        if (NeedsSubsteps(*b)) fineGroup_[root(static_cast<int>(b->index))] = 1;
    }
    if (!any) return full;  // an idle world keeps its broadphase at the pace it always had
    for (const auto& b : bodies_) {
        if (!b->inWorld || !b->dynamic() || !b->awake()) continue;
        (fineGroup_[root(static_cast<int>(b->index))] ? fine_ : whole_).push_back(b->body.get());
    }
    return fine_.empty() ? 1 : full;
}

bool PhysicsWorldImpl::NeedsSubsteps(const BodyState& b) const {
    if (!b.boxes) return false;
    if (!b.flung) return true;
    // A flung body in the air needs none; one that slides along a solid collider does, or it
    // tumbles into it.
    for (const btBroadphaseProxy* p : b.partners) {
        const ColliderState* c =
            WorldObject::Of(static_cast<const btCollisionObject*>(p->m_clientObject))->AsCollider();
        if (c && !c->isTrigger) return true;
    }
    return false;
}

int PhysicsWorldImpl::awakeBodyCount() const {
    int n = 0;
    for (auto& b : bodies_)
        if (b->inWorld && b->dynamic() && b->awake()) ++n;
    return n;
}

}  // namespace engine
