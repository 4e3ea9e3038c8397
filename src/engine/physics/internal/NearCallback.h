#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

// Bullet's near callback, for pairs whose boxes overlap now. The broadphase drops a pair whose
// boxes came apart only some steps later (it checks a tenth of its pairs per step), and in a pile
// more than half of the pairs it holds are such: a pair of boxes there only loses the contacts it
// had, without a test of the shapes. A pair with a body held out of the part of a step under way
// waits for the body's own part.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

}  // namespace engine
