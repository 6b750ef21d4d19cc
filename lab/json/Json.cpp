/*
 * Builds JSON text by appending to one string as the calls come, with no tree in between. Each
 * value passes through BeforeValue, which places the commas from two pieces of state: a flag per
 * open object or array, and whether a key was just written. The caller keeps the order: every
 * Begin closed by its own End, and a Key before each value in an object.
 */
#include "lab/json/Json.h"

#include "model/text/ShortestText.h"
#include "model/text/Utf8.h"

namespace orvenna {

// In {"a":1,"b":2} the key a finds the flag false and sets it, the 1 only clears afterKey_, and
// the key b finds the flag true and so writes the comma.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasMember_.empty()) {
        if (hasMember_.back()) {
            text_ += ',';
        }
        hasMember_.back() = true;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    text_ += '{';
    hasMember_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    hasMember_.pop_back();
    text_ += '}';
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    hasMember_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    hasMember_.pop_back();
    text_ += ']';
    return *this;
}

// afterKey_ is set only after String, whose own BeforeValue would otherwise clear it and leave out
// the comma before the name.
JsonWriter& JsonWriter::Key(std::string_view name) {
    String(name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    BeforeValue();
    text_ += '"';
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            text_ += "\xEF\xBF\xBD"; // U+FFFD for a byte that starts no character
            text.remove_prefix(1);
            continue;
        }
        const auto byte = static_cast<unsigned char>(text.front());
        if (byte == '"' || byte == '\\') {
            text_ += '\\';
            text_ += static_cast<char>(byte);
        } else if (byte == '\n') {
            text_ += "\\n";
        } else if (byte == '\r') {
            text_ += "\\r";
        } else if (byte == '\t') {
            text_ += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            constexpr std::string_view kHex = "0123456789abcdef";
            text_ += "\\u00";
            text_ += kHex[byte >> 4];
            text_ += kHex[byte & 0x0F];
        } else {
            text_.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::Number(double value) {
    BeforeValue();
    // The shortest digits that read back as the same double, in the form JavaScript writes
    // numbers in; -0 is 0 and a value that is no finite number null.
    text_ += ShortestText(value);
    return *this;
}

JsonWriter& JsonWriter::Integer(long long value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

// The text goes in unescaped, so it must be one complete JSON value.
JsonWriter& JsonWriter::Written(std::string_view json) {
    BeforeValue();
    text_ += json;
    return *this;
}

} // namespace orvenna
