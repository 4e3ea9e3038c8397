#pragma once

#include <cstddef>

// The sanitizers bring their own allocator: gcc says so by macro, clang by feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SPLURGE_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SPLURGE_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace testsupport {

// Whether the program's allocators count (CountingAllocator.cpp linked in, no sanitizer).
#if defined(SPLURGE_SANITIZER_ALLOCATOR)
inline constexpr bool kAllocationsCounted = false;
#else
inline constexpr bool kAllocationsCounted = true;
#endif

// Heap allocations made by the calling thread so far, through operator new and through the C
// library's allocator (malloc, calloc, realloc and the aligned forms, from any library: Bullet
// allocates that way); other threads (the outside services' workers) are not counted, so a frame's
// count does not depend on their timing.
std::size_t ThreadAllocations();
// The share of those made through the C library's allocator directly.
std::size_t ThreadCAllocations();

}  // namespace testsupport
