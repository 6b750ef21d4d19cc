#include "model/chisquare/RejectProb.h"

#include "model/text/Translatable.h"

#include <optional>
#include <string>
#include <version>

// ORVENNA_FLOAT_FROM_CHARS=0 forces the fallback, so that it is tested where both exist.
#if !defined(ORVENNA_FLOAT_FROM_CHARS)
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define ORVENNA_FLOAT_FROM_CHARS 1
#else
#define ORVENNA_FLOAT_FROM_CHARS 0
#endif
#endif

#if ORVENNA_FLOAT_FROM_CHARS
#include <charconv>
#include <system_error>
#else
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#endif

namespace orvenna {
namespace {

constexpr double kDefaultRejectProb = 0.1;

// clang-format off
constexpr std::string_view kNotANumberMessage = QT_TRANSLATE_NOOP("Lab", "Вероятность отвержения гипотезы введена неверно! Принято значение по умолчанию - 0.1");
constexpr std::string_view kOutOfIntervalMessage = QT_TRANSLATE_NOOP("Lab", "Вероятность отвержения гипотезы должна лежать в интервале (0,1)! Принято значение по умолчанию - 0.1");
// clang-format on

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

#if ORVENNA_FLOAT_FROM_CHARS

// `normal`, a decimal in the C form: correctly rounded, 0 when out of a double's range.
double ParseDecimal(const std::string& normal) {
    double value = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                              std::chars_format::general);
    return error == std::errc() && end == normal.data() + normal.size() ? value : 0.0;
}

#else

// Without a floating-point from_chars (libc++ before 17, as in WebAssembly) the C library's
// strtod, also correctly rounded, reads the number. It expects the decimal point of the current
// C locale, which the window sets from the system's, so that point replaces the '.'. Out of
// range answers are mapped as from_chars maps them: overflow and underflow to 0 give 0.
double ParseDecimal(std::string normal) {
    const std::string_view point = std::localeconv()->decimal_point;
    if (const std::size_t dot = normal.find('.'); dot != std::string::npos && point != ".") {
        normal.replace(dot, 1, point);
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(normal.c_str(), &end);
    const bool outOfRange = errno == ERANGE && (value == 0 || std::isinf(value));
    return !outOfRange && end == normal.c_str() + normal.size() ? value : 0.0;
}

#endif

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
    return ParseDecimal(normal);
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
