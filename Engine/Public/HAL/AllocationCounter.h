#pragma once

// Counts every allocation of the process, for tests and benchmarks that hold code to allocating nothing. Include it
// in one source file of an executable: it replaces the global allocation functions, or, in an address-sanitized
// build (whose runtime keeps them for itself), installs the sanitizer's allocation hook instead. Other source files
// of the same executable define TREKWOOD_ALLOCATION_COUNTER_ONLY before including it: they read the counts, and the
// replacements are not defined a second time.
// Define TREKWOOD_COUNT_C_HEAP before including it to count malloc, calloc and realloc too (glibc), for code whose
// libraries allocate through the C heap; the sanitizer's hook counts those in any case.

#include "Core/CoreTypes.h"

#include <atomic>
#include <cstddef>
#include <thread>
#include <cstdlib>
#include <new>

namespace AllocationCounter
{
	inline std::atomic<uint64> Count{0};
	// Allocations made so far.
	inline uint64 Get()
	{
		return Count.load(std::memory_order_relaxed);
	}

	// Allocations and frees on one watched thread (none until WatchThread), for code that one thread must run
	// without touching the heap while others may.
	inline std::atomic<std::thread::id> Watched{};
	inline std::atomic<uint64> WatchedAllocations{0};
	inline std::atomic<uint64> WatchedFrees{0};
	inline void WatchThread(std::thread::id Thread)
	{
		Watched.store(Thread, std::memory_order_release);
	}
	inline void NoteAllocation()
	{
		Count.fetch_add(1, std::memory_order_relaxed);
		if (Watched.load(std::memory_order_relaxed) == std::this_thread::get_id())
		{
			WatchedAllocations.fetch_add(1, std::memory_order_relaxed);
		}
	}
	inline void NoteFree(const volatile void* Memory)
	{
		if (Memory != nullptr && Watched.load(std::memory_order_relaxed) == std::this_thread::get_id())
		{
			WatchedFrees.fetch_add(1, std::memory_order_relaxed);
		}
	}
} // namespace AllocationCounter

#if defined(__SANITIZE_ADDRESS__)
#define TREKWOOD_ALLOCATION_HOOK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREKWOOD_ALLOCATION_HOOK 1
#endif
#endif

#if TREKWOOD_ALLOCATION_HOOK
// The sanitizer runtime's hook interface (its header is not installed with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*Malloc)(const volatile void*, size_t),
                                                         void (*Free)(const volatile void*));
namespace AllocationCounter
{
	inline void OnAllocate(const volatile void*, size_t)
	{
		NoteAllocation();
	}
	inline void OnFree(const volatile void* Memory)
	{
		NoteFree(Memory);
	}
	inline const int Installed = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree);
} // namespace AllocationCounter
#elif !defined(TREKWOOD_ALLOCATION_COUNTER_ONLY)
// The compiler cannot see that new and delete are replaced as a pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#if defined(TREKWOOD_COUNT_C_HEAP)
// glibc's own entry points, so that the replacements below do not call themselves.
extern "C" void* __libc_malloc(size_t Size);
extern "C" void* __libc_calloc(size_t Count, size_t Size);
extern "C" void* __libc_realloc(void* Memory, size_t Size);
extern "C" void* malloc(size_t Size) noexcept
{
	AllocationCounter::NoteAllocation();
	return __libc_malloc(Size);
}
extern "C" void* calloc(size_t Count, size_t Size) noexcept
{
	AllocationCounter::NoteAllocation();
	return __libc_calloc(Count, Size);
}
extern "C" void* realloc(void* Memory, size_t Size) noexcept
{
	AllocationCounter::NoteAllocation();
	return __libc_realloc(Memory, Size);
}
#endif
void* operator new(std::size_t Size)
{
#if !defined(TREKWOOD_COUNT_C_HEAP)
	// With the C heap counted, the malloc below counts this allocation.
	AllocationCounter::NoteAllocation();
#endif
	if (void* Memory = std::malloc(Size == 0 ? 1 : Size))
	{
		return Memory;
	}
	throw std::bad_alloc();
}
void operator delete(void* Memory) noexcept
{
	AllocationCounter::NoteFree(Memory);
	std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept
{
	AllocationCounter::NoteFree(Memory);
	std::free(Memory);
}
// The array forms too, so that every allocation and release of the program goes through the same pair.
void* operator new[](std::size_t Size)
{
	return operator new(Size);
}
void operator delete[](void* Memory) noexcept
{
	AllocationCounter::NoteFree(Memory);
	std::free(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept
{
	AllocationCounter::NoteFree(Memory);
	std::free(Memory);
}
#endif
