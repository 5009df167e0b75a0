#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAT_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(PLAT_ADDRESS_SANITIZER)
#define PLAT_ADDRESS_SANITIZER 1
#endif
#ifdef PLAT_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace plat {

// Marks memory that our own allocators hold but nobody may touch, so AddressSanitizer reports
// a touch; nothing in other builds.
struct MemoryPoison {
#ifdef PLAT_ADDRESS_SANITIZER
    static constexpr bool kActive = true;
    static void poison(const void* p, std::size_t n) {
        __asan_poison_memory_region(p, n);
    }
    static void unpoison(const void* p, std::size_t n) {
        __asan_unpoison_memory_region(p, n);
    }
    static bool isPoisoned(const void* p) {
        return __asan_address_is_poisoned(p) != 0;
    }
#else
    static constexpr bool kActive = false;
    static void poison(const void*, std::size_t) {}
    static void unpoison(const void*, std::size_t) {}
    static bool isPoisoned(const void*) {
        return false;
    }
#endif
};

} // namespace plat
