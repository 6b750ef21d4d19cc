/*
 * Parses a JSON text into a tree of JsonValue by recursive descent in one pass. ParseJson hands
 * the text to a Parser, whose Value looks at the next character and calls the reader for that
 * kind; the object and array readers call Value again for what they hold. The readers share one
 * position, at_, which only moves forward. A failure at any depth comes back as an empty optional
 * and ends the parse, so the caller gets a whole tree or nothing.
 */
#include "fuzz/JsonValue.h"

#include <cstdlib>

namespace orvenna::fuzzing {
namespace {

// Good for one parse, since at_ is not reset. It keeps a view, so the text must outlive it; the
// values it returns own their strings.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Whole() {
        auto value = Value();
        SkipBlanks();
        // Anything but blanks after the value refuses the text: "1 2" stops with at_ at the 2.
        if (!value || at_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    void SkipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    // Steps over `word` only if it comes next; on false at_ stays put, so callers can try
    // alternatives in turn. Near the end substr gives a shorter piece, which cannot match. at_
    // must not exceed the text's size, or substr throws.
    bool Take(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    std::optional<JsonValue> Value() {
        SkipBlanks();
        if (at_ >= text_.size()) {
            return std::nullopt;
        }
        const char c = text_[at_];
        if (c == '{') {
            return ObjectValue();
        }
        if (c == '[') {
            return ArrayValue();
        }
        if (c == '"') {
            auto text = String();
            return text ? std::optional<JsonValue>(JsonValue{*text}) : std::nullopt;
        }
        if (Take("true")) {
            return JsonValue{true};
        }
        if (Take("false")) {
            return JsonValue{false};
        }
        if (Take("null")) {
            return JsonValue{nullptr};
        }
        // Also the way out for a character that starts no value: Number finds no digit and fails.
        return Number();
    }

    std::optional<JsonValue> ObjectValue() {
        ++at_;
        JsonValue::Object object;
        SkipBlanks();
        if (Take("}")) {
            return JsonValue{object};
        }
        while (true) {
            SkipBlanks();
            auto key = String();
            SkipBlanks();
            if (!key || !Take(":")) {
                return std::nullopt;
            }
            auto value = Value();
            // A repeated key refuses the text; emplace alone would silently keep the first value.
            if (!value || object.count(*key) != 0) {
                return std::nullopt;
            }
            object.emplace(*key, std::move(*value));
            SkipBlanks();
            if (Take("}")) {
                return JsonValue{object};
            }
            if (!Take(",")) {
                return std::nullopt;
            }
        }
    }

    std::optional<JsonValue> ArrayValue() {
        ++at_;
        JsonValue::Array array;
        SkipBlanks();
        if (Take("]")) {
            return JsonValue{array};
        }
        // A comma must be followed by a value: in "[1,]" Value meets the "]" and fails. Hence the
        // empty array is handled before the loop.
        while (true) {
            auto value = Value();
            if (!value) {
                return std::nullopt;
            }
            array.push_back(std::move(*value));
            SkipBlanks();
            if (Take("]")) {
                return JsonValue{array};
            }
            if (!Take(",")) {
                return std::nullopt;
            }
        }
    }

    // Control characters must be escaped; every other byte is kept (the writer's UTF-8 is
    // checked apart).
    std::optional<std::string> String() {
        if (!Take("\"")) {
            return std::nullopt;
        }
        std::string text;
        while (at_ < text_.size() && text_[at_] != '"') {
            // Unsigned, because bytes from 0x80 up would be negative in a signed char and pass for
            // control characters.
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c < 0x20) {
                return std::nullopt;
            }
            if (c == '\\') {
                if (++at_ >= text_.size()) {
                    return std::nullopt;
                }
                const char escaped = text_[at_];
                if (escaped == 'u') {
                    if (at_ + 4 >= text_.size()) {
                        return std::nullopt;
                    }
                    text += '?';
                    // Moves from the "u" to the last of its four characters; the ++at_ below steps
                    // past that.
                    at_ += 4;
                } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                    return std::nullopt;
                } else {
                    text += escaped;
                }
            } else {
                text += static_cast<char>(c);
            }
            ++at_;
        }
        // The loop also stops at the end of the text, where this fails: the string was never
        // closed.
        if (!Take("\"")) {
            return std::nullopt;
        }
        return text;
    }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    std::optional<JsonValue> Number() {
        const std::size_t start = at_;
        const auto digits = [this] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
                ++at_;
            }
            return at_ - from;
        };
        Take("-");
        // A leading zero stands alone: "01" ends after the 0, and the caller then fails on the 1.
        if (Take("0")) {
        } else if (digits() == 0) {
            return std::nullopt;
        }
        if (Take(".") && digits() == 0) {
            return std::nullopt;
        }
        if (Take("e") || Take("E")) {
            if (!Take("+")) {
                Take("-");
            }
            if (digits() == 0) {
                return std::nullopt;
            }
        }
        // strtod needs a terminating null, which a view does not promise, hence the copy.
        const std::string number(text_.substr(start, at_ - start));
        return JsonValue{std::strtod(number.c_str(), nullptr)};
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<JsonValue> ParseJson(std::string_view text) {
    return Parser(text).Whole();
}

} // namespace orvenna::fuzzing
