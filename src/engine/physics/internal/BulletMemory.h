#pragma once

namespace engine {

// Bullet's memory (everything it takes through btAlignedAlloc: tree nodes, broadphase entries,
// shapes, manifolds, arrays) comes from free lists of blocks by size: a block Bullet gives back is
// kept for the next request of its size, so that bodies and colliders coming and going in steady
// play make no heap allocation. The blocks are never returned to the heap; they are as many as
// Bullet ever held at once. The setting is Bullet's own and so holds for the whole process;
// installing it again does nothing.
void UseBulletMemoryPool();

}  // namespace engine
