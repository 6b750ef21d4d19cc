#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace orvenna::testing_support {

// A draw source that hands out chosen values and fails loudly if asked for one more.
class FedDraws {
public:
    explicit FedDraws(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}

    std::uint32_t operator()() {
        if (next_ >= draws_.size()) {
            throw std::logic_error("the run asked for more draws than N");
        }
        return draws_[next_++];
    }

    std::size_t used() const { return next_; }

protected:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

// The same chosen values, handed out many at a time as a run takes them from a bulk source.
class FedBulkDraws : public FedDraws {
public:
    using FedDraws::FedDraws;

    void Fill(std::span<std::uint32_t> draws) {
        if (draws.size() > draws_.size() - next_) {
            throw std::logic_error("the run asked for more draws than N");
        }
        for (std::uint32_t& draw : draws) {
            draw = draws_[next_++];
        }
    }
};

} // namespace orvenna::testing_support
