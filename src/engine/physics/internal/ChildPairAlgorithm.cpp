/*
 * Lets a compound with a single child collide as if the child were the object's own shape. The
 * create function stands in the dispatcher for shape pairs with a compound and picks between this
 * algorithm and Bullet's own. The algorithm for the children is found once, at construction, and
 * kept; the children's poses are worked out anew at each collision, because the objects move in
 * between.
 */
#include "engine/physics/internal/ChildPairAlgorithm.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <new>

namespace engine {
namespace {

const btCompoundShape* Compound(const btCollisionObjectWrapper& w) {
    return w.getCollisionShape()->getShapeType() == COMPOUND_SHAPE_PROXYTYPE
               ? static_cast<const btCompoundShape*>(w.getCollisionShape())
               : nullptr;
}

// The child of a one-child compound, or the object's shape itself, where it is in the world now.
struct Side {
    explicit Side(const btCollisionObjectWrapper& w)
        : compound(Compound(w)),
          pose(compound ? w.getWorldTransform() * compound->getChildTransform(0) : w.getWorldTransform()),
          wrapper(&w, compound ? compound->getChildShape(0) : w.getCollisionShape(), w.getCollisionObject(),
                  pose, -1, 0) {}
    const btCollisionObjectWrapper& Use(const btCollisionObjectWrapper& w) const {
        return compound ? wrapper : w;
    }

    // The order matters: pose is computed from compound, and wrapper keeps a reference to pose, so
    // a Side must stay where it was built.
    const btCompoundShape* compound;
    btTransform pose;
    btCollisionObjectWrapper wrapper;
};

}  // namespace

ChildPairAlgorithm::ChildPairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                       const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(ci, a, b) {
    const Side sa(*a), sb(*b);
    // Passing no manifold lets the child algorithm make its own. A child that is itself a compound
    // comes back through the create function.
    child_ = m_dispatcher->findAlgorithm(&sa.Use(*a), &sb.Use(*b), nullptr, BT_CONTACT_POINT_ALGORITHMS);
}

ChildPairAlgorithm::~ChildPairAlgorithm() {
    if (!child_) return;
    // The memory came from the dispatcher, so the child is destroyed by hand and given back there
    // rather than deleted.
    child_->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(child_);
}

void ChildPairAlgorithm::processCollision(const btCollisionObjectWrapper* a,
                                          const btCollisionObjectWrapper* b, const btDispatcherInfo& info,
                                          btManifoldResult* result) {
    if (!child_) return;
    const Side sa(*a), sb(*b);
    // The result names the children as the compound algorithms do: its part -1, its index 0.
    const bool aFirst = result->getBody0Internal() == a->getCollisionObject();
    const btCollisionObjectWrapper* was0 = result->getBody0Wrap();
    const btCollisionObjectWrapper* was1 = result->getBody1Wrap();
    // The child algorithm may read shapes and poses from the result, whose body order can differ
    // from that of a and b, so each child goes into its own object's slot.
    result->setBody0Wrap(aFirst ? &sa.Use(*a) : &sb.Use(*b));
    result->setBody1Wrap(aFirst ? &sb.Use(*b) : &sa.Use(*a));
    if ((aFirst ? sa : sb).compound) result->setShapeIdentifiersA(-1, 0);
    if ((aFirst ? sb : sa).compound) result->setShapeIdentifiersB(-1, 0);
    child_->processCollision(&sa.Use(*a), &sb.Use(*b), info, result);
    // sa and sb end with this call, so the result must not keep pointers into them.
    result->setBody0Wrap(was0);
    result->setBody1Wrap(was1);
}

void ChildPairAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    // The contacts are held by the child algorithm; this one adds no manifold of its own.
    if (child_) child_->getAllContactManifolds(manifolds);
}

btCollisionAlgorithm* ChildPairAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
    const btCompoundShape* ca = Compound(*a);
    const btCompoundShape* cb = Compound(*b);
    // Side reads child 0, so an empty compound must not get past here; one child against three
    // also goes to Bullet.
    if ((ca && ca->getNumChildShapes() != 1) || (cb && cb->getNumChildShapes() != 1)) {
        btCollisionAlgorithmCreateFunc* bullet =
            bullets[a->getCollisionShape()->getShapeType()][b->getCollisionShape()->getShapeType()];
        return bullet->CreateCollisionAlgorithm(ci, a, b);
    }
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(ChildPairAlgorithm));
    return new (memory) ChildPairAlgorithm(ci, a, b);
}

void ChildPairAlgorithm::Register(CreateFunc& func, btCollisionDispatcher& dispatcher,
                                  btCollisionConfiguration& configuration) {
    for (int i = 0; i < MAX_BROADPHASE_COLLISION_TYPES; ++i)
        for (int j = 0; j < MAX_BROADPHASE_COLLISION_TYPES; ++j) {
            if (i != COMPOUND_SHAPE_PROXYTYPE && j != COMPOUND_SHAPE_PROXYTYPE) continue;
            func.bullets[i][j] = configuration.getCollisionAlgorithmCreateFunc(i, j);
            // The dispatcher keeps the pointer, so func must live as long as the dispatcher uses
            // it.
            dispatcher.registerCollisionCreateFunc(i, j, &func);
        }
}

}  // namespace engine
