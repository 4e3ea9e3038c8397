#include "support/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace testsupport {
namespace {
thread_local std::size_t g_allocations = 0;
}

std::size_t ThreadAllocations() {
    return g_allocations;
}

}  // namespace testsupport

#if !defined(SPLURGE_SANITIZER_ALLOCATOR)
// Replaces the program's global allocator: each form counts one allocation and takes it from malloc.
// The array and nothrow forms of the library call these.
void* operator new(std::size_t size) {
    ++testsupport::g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
    ++testsupport::g_allocations;
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
#endif
