#pragma once

#include <cstdint>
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

private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

} // namespace orvenna::testing_support
