// Runs in a program of its own: the test needs a heap that nothing else has used yet.
#include "app/startup/StartHeap.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// About what the window allocates while it starts, in pieces of the size of a widget's.
constexpr std::size_t kStartBytes = std::size_t{3} << 19;
constexpr std::size_t kPieceBytes = 200;

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The page faults taken while allocating and writing the start's bytes; the pieces are freed
// again, and glibc hands the emptied top of the heap back to the system.
long FaultsOfAStart() {
    std::vector<void*> pieces;
    pieces.reserve(kStartBytes / kPieceBytes);
    const long before = MinorFaults();
    for (std::size_t i = 0; i < kStartBytes / kPieceBytes; ++i) {
        void* piece = std::malloc(kPieceBytes);
        std::memset(piece, 1, kPieceBytes);
        pieces.push_back(piece);
    }
    const long faults = MinorFaults() - before;
    for (void* piece : pieces) {
        std::free(piece);
    }
    return faults;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(StartHeapTest, TheStartFindsItsHeapMapped) {
    if (kSanitized) {
        GTEST_SKIP() << "a sanitizer's allocator keeps its own heap";
    }
    // Without preparation every start faults its pages in afresh, a second one too: the heap
    // each gave back is gone.
    FaultsOfAStart();
    const long unprepared = FaultsOfAStart();
    const long pages = static_cast<long>(kStartBytes) / sysconf(_SC_PAGESIZE);
    if (unprepared < pages / 2) {
        GTEST_SKIP() << "this system faults the heap in by more than a page at a time ("
                     << unprepared << " faults for " << pages << " pages)";
    }
    if (!orvenna::PrepareHeapForTheWindow()) {
        GTEST_SKIP() << "this system cannot map the heap ahead of its use";
    }
    // Prepared, a start's allocations find their pages mapped. Freed, the pages stay in the
    // heap for the next start, and preparing again changes nothing.
    EXPECT_LT(FaultsOfAStart(), pages / 20);
    EXPECT_TRUE(orvenna::PrepareHeapForTheWindow());
    EXPECT_LT(FaultsOfAStart(), pages / 20);
}

} // namespace
