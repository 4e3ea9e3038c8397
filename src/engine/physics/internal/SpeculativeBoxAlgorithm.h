#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btPersistentManifold;

namespace engine {

// Contacts of two boxes made before they touch (BoxContacts): within the distance their motion
// could close in the step, plus a small slop. Bullet's own box pair makes contacts only once the
// boxes overlap, so a thin note falling farther than its thickness per step sinks into what it
// lands on or passes through it. Trigger pairs keep contacts of overlap only.
// The manifold is made on the first contact and filled afresh each step; points that reappear near where they
// were keep their impulses, which start the solver where the last step ended.
class SpeculativeBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    SpeculativeBoxAlgorithm(btPersistentManifold* shared, const btCollisionAlgorithmConstructionInfo& ci,
                            const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);
    ~SpeculativeBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;
    // The boxes of the two bodies came apart: no contacts.
    void Separate();

    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;
    };

private:
    btPersistentManifold* manifold_ = nullptr;  // shared with a compound, or our own once made
    bool mayOwn_ = false;                       // makes a manifold of its own on the first contact
    bool filled_ = false;                       // its own manifold may hold points
};

}  // namespace engine
