#include "engine/physics/internal/NearCallback.h"

#include <LinearMath/btAabbUtil2.h>

#include <typeinfo>

#include "engine/physics/internal/SpeculativeBoxAlgorithm.h"

namespace engine {

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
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
