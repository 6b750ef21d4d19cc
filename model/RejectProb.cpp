#include "RejectProb.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace orvenna {
namespace {

constexpr double kDefaultRejectProb = 0.1;

constexpr const char* kNotANumberMessage = "Вероятность отвержения гипотезы введена неверно! "
                                           "Принято значение по умолчанию - 0.1";
constexpr const char* kOutOfIntervalMessage =
    "Вероятность отвержения гипотезы должна лежать в интервале (0,1)! "
    "Принято значение по умолчанию - 0.1";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The parts of a number text, each without its separator or exponent mark.
struct NumberParts {
    bool negative = false;
    std::string_view whole;    // digits before the separator
    std::string_view fraction; // digits after it
    bool exponentNegative = false;
    std::string_view exponent; // digits of the exponent, empty when there is none
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }

    void SkipBlanks() {
        while (!AtEnd() && text_[pos_] == ' ') {
            ++pos_;
        }
    }

    bool Take(std::string_view token) {
        if (token.empty() || !text_.substr(pos_).starts_with(token)) {
            return false;
        }
        pos_ += token.size();
        return true;
    }

    // A '+' or '-' if one stands here; true for '-'.
    bool TakeSign() {
        if (Take("-")) {
            return true;
        }
        Take("+");
        return false;
    }

    std::string_view TakeDigits() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The parts of `text` when it is a number with `separator` as its decimal separator.
std::optional<NumberParts> ParseNumber(std::string_view text, std::string_view separator) {
    NumberParts parts;
    Scanner scan(text);
    scan.SkipBlanks();
    parts.negative = scan.TakeSign();
    parts.whole = scan.TakeDigits();
    if (scan.Take(separator)) {
        parts.fraction = scan.TakeDigits();
    }
    if (parts.whole.empty() && parts.fraction.empty()) {
        return std::nullopt;
    }
    if (scan.Take("E") || scan.Take("e")) {
        parts.exponentNegative = scan.TakeSign();
        parts.exponent = scan.TakeDigits();
        if (parts.exponent.empty()) {
            return std::nullopt;
        }
    }
    scan.SkipBlanks();
    if (!scan.AtEnd()) {
        return std::nullopt;
    }
    return parts;
}

// The value of a number text. One too large for a double, or so small that it rounds to 0,
// comes out as 0: either way it lies outside (0, 1), which is all the caller asks of it.
double ConvertNumber(const NumberParts& parts) {
    std::string normal;
    if (parts.negative) {
        normal += '-';
    }
    normal += parts.whole.empty() ? std::string_view("0") : parts.whole;
    if (!parts.fraction.empty()) {
        normal += '.';
        normal += parts.fraction;
    }
    if (!parts.exponent.empty()) {
        normal += parts.exponentNegative ? "e-" : "e";
        normal += parts.exponent;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                              std::chars_format::general);
    return error == std::errc() && end == normal.data() + normal.size() ? value : 0.0;
}

} // namespace

RejectProb ReadRejectProb(std::string_view text, std::string_view separator) {
    const std::optional<NumberParts> parts = ParseNumber(text, separator);
    if (!parts) {
        return {kDefaultRejectProb, kNotANumberMessage};
    }
    // A number too large for a double is still a number: it fails the interval, not the syntax.
    const double a = ConvertNumber(*parts);
    if (!(a > 0 && a < 1)) {
        return {kDefaultRejectProb, kOutOfIntervalMessage};
    }
    return {a, {}};
}

} // namespace orvenna
