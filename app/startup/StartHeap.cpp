#include "app/startup/StartHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#if defined(__linux__) && defined(__GLIBC__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace orvenna {

// A sanitizer's allocator keeps its own heap, out of the reach of what follows.
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_POPULATE_WRITE) &&                    \
    !defined(__SANITIZE_ADDRESS__)

namespace {

// What the window's start wrote to fresh heap (about 400 pages), with room to spare.
constexpr std::size_t kStartHeap = std::size_t{2} << 20;
// Below glibc's threshold for serving a request by a mapping of its own (128 KiB), so the
// pieces come from the heap itself.
constexpr std::size_t kPiece = std::size_t{64} << 10;

// The highest piece stays taken, shrunk to nothing, for the program's life: with it in the
// way, the freed pieces below cannot merge with the free top of the heap, which glibc would
// hand back to the system, mapped pages and all.
void* heapFence = nullptr;

// Maps the pages of [from, to) in one call, as if each had been written.
bool MapPages(std::uintptr_t from, std::uintptr_t to) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    from &= ~(page - 1);
    to &= ~(page - 1);
    return to <= from ||
           madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0;
}

std::uintptr_t Address(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

} // namespace

bool PrepareHeapForTheWindow() {
    if (heapFence != nullptr) {
        return true;
    }
    std::vector<void*> pieces;
    pieces.reserve(kStartHeap / kPiece);
    bool mapped = true;
    std::uintptr_t mappedTo = 0;
    for (std::size_t taken = 0; taken < kStartHeap; taken += kPiece) {
        void* piece = std::malloc(kPiece);
        if (piece == nullptr) {
            break;
        }
        pieces.push_back(piece);
        // Up to the heap's end, which glibc moves ahead of the pieces: the next piece's
        // bookkeeping is then written to a page already mapped, as the window's objects will be.
        // A piece from elsewhere than the heap's end (another allocator's) is left alone.
        const std::uintptr_t end = Address(sbrk(0));
        const std::uintptr_t from = std::max(mappedTo, Address(piece));
        if (Address(piece) >= end || end - Address(piece) > kStartHeap) {
            mapped = false;
        } else if (end > from) {
            mapped = MapPages(from, end) && mapped;
            mappedTo = end;
        }
    }
    if (pieces.size() < 2) {
        std::for_each(pieces.begin(), pieces.end(), std::free);
        return false;
    }
    const auto highest = std::max_element(pieces.begin(), pieces.end(), std::less<>());
    heapFence = std::realloc(*highest, 1);
    pieces.erase(highest);
    std::for_each(pieces.begin(), pieces.end(), std::free);
    return mapped;
}

#else

bool PrepareHeapForTheWindow() {
    return false;
}

#endif

} // namespace orvenna
