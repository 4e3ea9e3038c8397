/*
 * Counts heap allocations per thread by defining the C allocation functions and the global
 * operator new and delete, then passing the work to glibc's __libc_ entry points. The C forms add
 * to one thread-local counter and the operator new forms to another. As operator new goes to
 * __libc_malloc and not to malloc, no allocation is counted twice. Frees leave the counters alone,
 * so a test takes the difference of two readings on the same thread.
 */
#include "support/CountingAllocator.h"

#include <cerrno>
#include <new>

namespace testsupport {
namespace {
thread_local std::size_t g_cxxAllocations = 0;
thread_local std::size_t g_cAllocations = 0;
}  // namespace

std::size_t ThreadAllocations() {
    return g_cxxAllocations + g_cAllocations;
}

std::size_t ThreadCAllocations() {
    return g_cAllocations;
}

}  // namespace testsupport

#if !defined(SPLURGE_SANITIZER_ALLOCATOR)
// Replaces the program's allocators: each form counts one allocation and hands the work to glibc's
// own allocator, which the C library exports under these names for exactly this.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t align, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
    ++testsupport::g_cAllocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++testsupport::g_cAllocations;
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    ++testsupport::g_cAllocations;
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
    ++testsupport::g_cAllocations;
    return __libc_memalign(align, size);
}
void* memalign(std::size_t align, std::size_t size) {
    ++testsupport::g_cAllocations;
    return __libc_memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) {
    // The power-of-two test clears the lowest set bit: 24 & 23 is 16, so 24 is refused, while 16 &
    // 15 is 0 and passes. A refused call is not counted.
    if (align < sizeof(void*) || (align & (align - 1)) != 0) return EINVAL;
    ++testsupport::g_cAllocations;
    void* p = __libc_memalign(align, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}
}

// The array and nothrow forms of the library call these.
void* operator new(std::size_t size) {
    ++testsupport::g_cxxAllocations;
    // A request for zero bytes must still yield a non-null pointer, which malloc(0) does not
    // promise by the C standard, so it asks for one byte.
    if (void* p = __libc_malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
    ++testsupport::g_cxxAllocations;
    if (void* p = __libc_memalign(static_cast<std::size_t>(align), size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    __libc_free(p);
}
#endif
