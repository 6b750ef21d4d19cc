#pragma once

#include <bit>
#include <cstdint>

namespace orvenna {

// A non-negative integer of at most 1216 bits in 32-bit limbs, least significant first, with
// just the operations the shortest digits of a double need. It lives on the stack and never
// allocates; no operation checks for overflow, so every caller bounds its values (see
// ShortestDigits.cpp, whose largest value stays below 2^1088).
class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value) {
        while (value != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(value);
            value >>= 32;
        }
    }

    void ShiftLeft(int bits) {
        if (size_ == 0 || bits == 0) {
            return;
        }
        const int limbShift = bits / 32;
        const int bitShift = bits % 32;
        if (bitShift != 0) {
            limbs_[size_] = 0;
            for (int i = size_; i > 0; --i) {
                limbs_[i] = (limbs_[i] << bitShift) | (limbs_[i - 1] >> (32 - bitShift));
            }
            limbs_[0] <<= bitShift;
            if (limbs_[size_] != 0) {
                ++size_;
            }
        }
        for (int i = size_ - 1; i >= 0; --i) {
            limbs_[i + limbShift] = limbs_[i];
        }
        for (int i = 0; i < limbShift; ++i) {
            limbs_[i] = 0;
        }
        size_ += limbShift;
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
        }
    }

    void MultiplyByPowerOfTen(int exponent) {
        constexpr std::uint32_t kPowers[] = {1,      10,      100,      1000,      10000,
                                             100000, 1000000, 10000000, 100000000, 1000000000};
        for (; exponent >= 9; exponent -= 9) {
            MultiplyBy(kPowers[9]);
        }
        MultiplyBy(kPowers[exponent]);
    }

    // Only for other <= *this.
    void Subtract(const BigUnsigned& other) { SubtractMultiple(other, 1); }

    // Replaces *this by its remainder modulo divisor and returns the quotient, which the caller
    // knows to be below 10. With the divisor's top 32 bits S and the same bits R of *this,
    // R / (S + 1) falls short of the quotient by at most one, since S >= 2^31 and R < 10 (S + 1);
    // a divisor of 32 bits or fewer divides exactly.
    int DivideDigit(const BigUnsigned& divisor) {
        const int shift = divisor.BitWidth() - 32;
        auto quotient =
            static_cast<int>(shift <= 0 ? TopBits(0) / divisor.TopBits(0)
                                        : TopBits(shift) / (divisor.TopBits(shift) + 1));
        SubtractMultiple(divisor, static_cast<std::uint32_t>(quotient));
        while (Compare(*this, divisor) >= 0) {
            Subtract(divisor);
            ++quotient;
        }
        return quotient;
    }

    friend int Compare(const BigUnsigned& a, const BigUnsigned& b) {
        if (a.size_ != b.size_) {
            return a.size_ < b.size_ ? -1 : 1;
        }
        for (int i = a.size_ - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
    }

    // Compare(a + factor * b, c) for factor 1 or 2, without making the sum.
    friend int CompareSum(const BigUnsigned& a, std::uint32_t factor, const BigUnsigned& b,
                          const BigUnsigned& c) {
        const int size = a.size_ > b.size_ ? a.size_ : b.size_;
        if (size + 1 < c.size_) {
            return -1;
        }
        std::uint32_t sum[kLimbs + 1];
        std::uint64_t carry = 0;
        for (int i = 0; i < size; ++i) {
            carry += a.LimbAt(i) + std::uint64_t{b.LimbAt(i)} * factor;
            sum[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        sum[size] = static_cast<std::uint32_t>(carry);
        for (int i = size; i >= 0; --i) {
            if (sum[i] != c.LimbAt(i)) {
                return sum[i] < c.LimbAt(i) ? -1 : 1;
            }
        }
        return 0;
    }

private:
    static constexpr int kLimbs = 38;

    std::uint32_t LimbAt(int i) const { return i < size_ ? limbs_[i] : 0; }

    int BitWidth() const {
        return size_ == 0 ? 0 : 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]);
    }

    // floor(*this / 2^shift) for a shift that leaves at most 64 bits.
    std::uint64_t TopBits(int shift) const {
        const int limb = shift / 32;
        const int bit = shift % 32;
        const std::uint64_t high = LimbAt(limb + 1);
        const std::uint64_t low = high << 32 | LimbAt(limb);
        if (bit == 0) {
            return low;
        }
        return low >> bit | std::uint64_t{LimbAt(limb + 2)} << (64 - bit);
    }

    // *this -= factor * other, only where the difference is not negative.
    void SubtractMultiple(const BigUnsigned& other, std::uint32_t factor) {
        std::uint64_t carry = 0;  // of factor * other, not yet taken away
        std::uint64_t borrow = 0; // 0 or 1
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{other.LimbAt(i)} * factor + carry;
            carry = product >> 32;
            const std::uint64_t difference =
                std::uint64_t{limbs_[i]} - static_cast<std::uint32_t>(product) - borrow;
            limbs_[i] = static_cast<std::uint32_t>(difference);
            borrow = difference >> 63;
        }
        while (size_ > 0 && limbs_[size_ - 1] == 0) {
            --size_;
        }
    }

    std::uint32_t limbs_[kLimbs] = {};
    int size_ = 0; // limbs in use; the top one is not zero
};

} // namespace orvenna
