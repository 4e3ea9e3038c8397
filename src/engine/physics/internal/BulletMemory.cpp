#include "engine/physics/internal/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

// Each block starts with this header: a mark that tells the pool's blocks from ones Bullet made
// before the pool was installed, and the block's size class.
constexpr std::uint64_t kMark = 0x53504c5552474531ull;
constexpr std::size_t kHeader = 16;
constexpr std::size_t kStep = 16;
constexpr std::uint32_t kClasses = 64;  // blocks of up to 1 KiB are kept
constexpr std::uint32_t kLarge = ~0u;   // larger ones (and stricter alignments) go back to the heap

struct Header {
    std::uint64_t mark;
    std::uint32_t sizeClass;
    std::uint32_t unused;
};
static_assert(sizeof(Header) == kHeader);

struct Pool {
    std::mutex lock;            // Bullet worlds of other threads share the pool
    void* free[kClasses] = {};  // a free block holds the next one of its class
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

Header& HeaderOf(void* block) {
    return *reinterpret_cast<Header*>(static_cast<char*>(block) - kHeader);
}

void* Allocate(size_t size, int alignment) {
    if (alignment <= static_cast<int>(kStep) && size <= kClasses * kStep) {
        const std::uint32_t c = static_cast<std::uint32_t>((size + kStep - 1) / kStep);
        const std::uint32_t index = c == 0 ? 0 : c - 1;
        Pool& pool = ThePool();
        {
            std::lock_guard<std::mutex> guard(pool.lock);
            if (void* block = pool.free[index]) {
                pool.free[index] = *static_cast<void**>(block);
                return block;
            }
        }
        char* raw = static_cast<char*>(std::malloc(kHeader + (index + 1) * kStep));
        if (!raw) return nullptr;
        *reinterpret_cast<Header*>(raw) = {kMark, index, 0};
        return raw + kHeader;
    }
    // The heap's own pointer sits before the header.
    const std::size_t align = std::max<std::size_t>(static_cast<std::size_t>(alignment), kStep);
    char* raw = static_cast<char*>(std::malloc(size + align + kHeader + sizeof(void*)));
    if (!raw) return nullptr;
    const auto at = reinterpret_cast<std::uintptr_t>(raw + kHeader + sizeof(void*));
    char* block = reinterpret_cast<char*>((at + align - 1) / align * align);
    HeaderOf(block) = {kMark, kLarge, 0};
    reinterpret_cast<void**>(block - kHeader)[-1] = raw;
    return block;
}

void Release(void* block) {
    if (!block) return;
    const Header& header = HeaderOf(block);
    if (header.mark != kMark) {
        // Made by Bullet's default allocator, which keeps the heap's pointer just before the block.
        std::free(static_cast<void**>(block)[-1]);
        return;
    }
    if (header.sizeClass == kLarge) {
        std::free(reinterpret_cast<void**>(static_cast<char*>(block) - kHeader)[-1]);
        return;
    }
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> guard(pool.lock);
    *static_cast<void**>(block) = pool.free[header.sizeClass];
    pool.free[header.sizeClass] = block;
}

}  // namespace

void UseBulletMemoryPool() {
    static std::once_flag once;
    std::call_once(once, [] { btAlignedAllocSetCustomAligned(&Allocate, &Release); });
}

}  // namespace engine
