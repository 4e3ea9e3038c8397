#include "engine/physics/internal/NearCallback.h"

#include <LinearMath/btAabbUtil2.h>

#include <typeinfo>

#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/SpeculativeBoxAlgorithm.h"

namespace engine {

namespace {

bool Waits(const btBroadphaseProxy& proxy) {
    const WorldObject& o = *WorldObject::Of(static_cast<const btCollisionObject*>(proxy.m_clientObject));
    return o.waiting || (o.owner && o.owner->waiting);
}

}  // namespace

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
    if (Waits(a) || Waits(b)) return;  // in the other part of the step
    if (!TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax)) {
        if (!pair.m_algorithm) return;
        // The class is final: its type alone tells, cheaper than a dynamic cast.
        if (typeid(*pair.m_algorithm) == typeid(SpeculativeBoxAlgorithm)) {
            static_cast<SpeculativeBoxAlgorithm*>(pair.m_algorithm)->Separate();
            return;
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace engine
