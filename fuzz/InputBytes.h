#pragma once

#include <cstddef>
#include <cstdint>

namespace orvenna::fuzzing {

// A fuzz input read as numbers, front to back.
class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t Left() const { return next_ < size_ ? size_ - next_ : 0; }

    // The next `count` bytes (up to 8) as a little-endian number; bytes past the end read as
    // zero.
    std::uint64_t Take(int count) {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) {
            const std::uint64_t byte = next_ < size_ ? data_[next_] : 0;
            ++next_;
            value |= byte << (8 * i);
        }
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

} // namespace orvenna::fuzzing
