/*
 * Makes the Mersenne Twister's words a block at a time through a table of kernels. The
 * constructors pick the kernels first, then set the block and next_. Fill and Discard twist a new
 * block only when a word beyond the current one is needed.
 */
#include "model/draws/BulkMt19937.h"

#include "model/draws/LaneKernels.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace orvenna {

BulkMt19937::BulkMt19937(std::uint32_t seed, SimdPath path) {
    UsePath(path);
    state_[0] = seed;
    for (std::size_t i = 1; i < state_.size(); ++i) {
        const std::uint32_t previous = state_[i - 1];
        state_[i] = mt19937::kSeedMultiplier * (previous ^ (previous >> 30)) +
                    static_cast<std::uint32_t>(i);
    }
    // The seeded words are never given out themselves: a used-up block makes the first draw twist
    // them.
    next_ = mt19937::kStateSize;
}

BulkMt19937::BulkMt19937(const std::mt19937& engine, SimdPath path) {
    UsePath(path);
    // The standard's text is the last 624 words made, the next word following from them as
    // after a used-up block. libstdc++ writes its current block instead and then the index of
    // its next word, which maps onto this engine's own state directly.
    std::stringstream text;
    // The classic locale keeps digit grouping out of the numbers, which would break reading them
    // back.
    text.imbue(std::locale::classic());
    text << engine;
    for (std::uint32_t& word : state_) {
        text >> word;
    }
    std::size_t next = mt19937::kStateSize;
    // If the text ends after 624 words this read fails, and the block counts as used up.
    if (text >> next && next <= mt19937::kStateSize) {
        next_ = next;
    } else {
        next_ = mt19937::kStateSize;
    }
}

BulkMt19937::SavedState BulkMt19937::Saved() const {
    SavedState saved;
    saved.block = state_;
    saved.next = static_cast<std::uint32_t>(next_);
    saved.given = given_;
    return saved;
}

BulkMt19937 BulkMt19937::FromSaved(const SavedState& saved, SimdPath path) {
    BulkMt19937 engine(mt19937::kDefaultSeed, path);
    engine.state_ = saved.block;
    // The other methods test next_ for equality with the block size, so a larger index would slip
    // past them and make their subtraction wrap.
    engine.next_ = std::min<std::size_t>(saved.next, mt19937::kStateSize);
    engine.given_ = saved.given;
    return engine;
}

void BulkMt19937::UsePath(SimdPath path) {
    kernels_ = LaneKernelsFor(path);
    path_ = path;
    if (kernels_ == nullptr) {
        path_ = SimdPath::kScalar;
        kernels_ = LaneKernelsFor(path_);
    }
}

void BulkMt19937::Regenerate() {
    kernels_->twist(state_.data());
    next_ = 0;
}

void BulkMt19937::Fill(std::span<std::uint32_t> words) {
    std::size_t done = 0;
    while (done < words.size()) {
        if (next_ == mt19937::kStateSize) {
            Regenerate();
        }
        // With next_ at 600, a request for 1000 words is served as 24, 624 and 352.
        const std::size_t count = std::min(words.size() - done, mt19937::kStateSize - next_);
        kernels_->temper(state_.data() + next_, words.data() + done, count);
        next_ += count;
        done += count;
    }
    given_ += words.size();
}

void BulkMt19937::Discard(std::uint64_t count) {
    // Added before the loop, which counts `count` down to 0.
    given_ += count;
    while (count > 0) {
        if (next_ == mt19937::kStateSize) {
            Regenerate();
        }
        const std::size_t passed =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, mt19937::kStateSize - next_));
        next_ += passed;
        count -= passed;
    }
}

bool operator==(const BulkMt19937& a, const BulkMt19937& b) {
    // Drawing from copies leaves both engines in place; given_ and the path play no part in
    // equality.
    BulkMt19937 aNext = a;
    BulkMt19937 bNext = b;
    std::array<std::uint32_t, mt19937::kStateSize> aWords;
    std::array<std::uint32_t, mt19937::kStateSize> bWords;
    aNext.Fill(aWords);
    bNext.Fill(bWords);
    return aWords == bWords;
}

} // namespace orvenna
