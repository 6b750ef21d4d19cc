#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// Writes one JSON value as it is built, with the commas and brackets in their places. Strings
// are UTF-8; a byte that is no UTF-8 becomes U+FFFD, so the text always parses. Numbers are
// written as JavaScript writes them: the shortest digits that read back as the same double,
// and null for a value that is no finite number.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the next member of the object being written.
    JsonWriter& Key(std::string_view name);

    JsonWriter& String(std::string_view text);
    JsonWriter& Number(double value);
    JsonWriter& Integer(long long value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    // A value another writer made, as it stands.
    JsonWriter& Written(std::string_view json);

    template <typename Range> JsonWriter& Strings(const Range& texts) {
        BeginArray();
        for (const auto& text : texts) {
            String(text);
        }
        return EndArray();
    }
    template <typename Range> JsonWriter& Numbers(const Range& values) {
        BeginArray();
        for (const auto value : values) {
            Number(static_cast<double>(value));
        }
        return EndArray();
    }

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    void BeforeValue();

    std::string text_;
    // For each array or object being written: whether it has a member yet.
    std::vector<bool> hasMember_;
    bool afterKey_ = false;
};

} // namespace orvenna
