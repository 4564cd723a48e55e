// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/thread_heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__linux__) && defined(__GLIBC__)
#include <sys/mman.h>
#endif

namespace tavlo::audio {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

// Below the C library's threshold for a mapping of its own, so each block
// comes from the thread's heap.
constexpr std::size_t kBlock = 120 * 1024;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// Huge pages for the whole 2 MB pages between the lowest and the highest block.
void AdviseHugePages(const std::vector<void*>& blocks) {
    std::uintptr_t low = UINTPTR_MAX;
    std::uintptr_t high = 0;
    for (void* block : blocks) {
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        low = std::min(low, at);
        high = std::max(high, at + kBlock);
    }
    const std::uintptr_t start = (low + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = high & ~(kHugePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

}  // namespace

void ReserveThreadHeap(std::size_t bytes) {
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock + 1);
    for (std::size_t reserved = 0; reserved < bytes; reserved += kBlock) {
        void* block = std::malloc(kBlock);
        if (block == nullptr) break;
        blocks.push_back(block);
    }
    if (!blocks.empty()) AdviseHugePages(blocks);
    // Freed, the room stays the thread's: later growth needs no system call.
    for (void* block : blocks) std::free(block);
}

#else

void ReserveThreadHeap(std::size_t /*bytes*/) {}

#endif

}  // namespace tavlo::audio
