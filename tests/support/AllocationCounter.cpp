/*
 * Counts the C library's allocation and free calls that the calling thread makes while a function
 * runs. Under a sanitizer the counting comes from hooks, with glibc from replacements for malloc
 * and its relatives that pass each call on, and elsewhere there is none. Both routes add to one
 * counter per thread, which countAllocations reads before and after the call. fillExitHandlers
 * uses that count to notice when registering a handler allocates.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <functional>

// JUCE's containers call malloc themselves, so replacing operator new would miss them.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QUARVEL_SANITIZER_OWNS_MALLOC
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUARVEL_SANITIZER_OWNS_MALLOC
#endif

namespace
{
thread_local int numCalls = 0;
}

#if defined(QUARVEL_SANITIZER_OWNS_MALLOC)

extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, size_t),
                                                          void (*) (const volatile void*));

// Installing gives 0 on failure, and then countAllocations returns nothing rather than a
// misleading 0.
static const bool canCount =
    __sanitizer_install_malloc_and_free_hooks ([] (const volatile void*, size_t) { ++numCalls; },
                                               [] (const volatile void*) { ++numCalls; })
    != 0;

#elif defined(__GLIBC__)

static const bool canCount = true;

extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void __libc_free (void*);

    [[gnu::visibility ("default")]] void* malloc (size_t size) noexcept
    {
        ++numCalls;
        return __libc_malloc (size);
    }

    [[gnu::visibility ("default")]] void* calloc (size_t count, size_t size) noexcept
    {
        ++numCalls;
        return __libc_calloc (count, size);
    }

    [[gnu::visibility ("default")]] void* realloc (void* block, size_t size) noexcept
    {
        ++numCalls;
        return __libc_realloc (block, size);
    }

    [[gnu::visibility ("default")]] void free (void* block) noexcept
    {
        // Freeing a null pointer does nothing, so it does not count.
        numCalls += block != nullptr ? 1 : 0;
        __libc_free (block);
    }
}

#else

static const bool canCount = false;

#endif

// Frees count as well: a function that makes one block and releases it gives 2.
std::optional<int> quarvel::test::countAllocations (const std::function<void()>& function)
{
    const auto before = numCalls;
    function();
    return canCount ? std::optional (numCalls - before) : std::nullopt;
}

void quarvel::test::fillExitHandlers()
{
    constexpr int handlersPerBlock = 32; // glibc's
    const auto registerHandler = [] { std::atexit ([] {}); };

    // When registering one allocates, a new block has begun.
    for (int i = 0; i < handlersPerBlock; ++i)
        if (countAllocations (registerHandler) != 0)
            break;

    // The handler that allocated took the new block's first place, so 31 more fill all 32.
    for (int i = 1; i < handlersPerBlock; ++i)
        registerHandler();
}
