#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvenna::fuzzing {

// A JSON value as the fuzz targets read it back, strictly: the grammar of RFC 8259 and
// nothing more, numbers as doubles.
struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::map<std::string, JsonValue>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

    const JsonValue& operator[](const std::string& key) const {
        return std::get<Object>(value).at(key);
    }
    const Array& AsArray() const { return std::get<Array>(value); }
    double AsNumber() const { return std::get<double>(value); }
    bool Has(const std::string& key) const {
        const auto* object = std::get_if<Object>(&value);
        return object != nullptr && object->count(key) != 0;
    }
};

// The value of the whole text, or nothing when it is no JSON.
std::optional<JsonValue> ParseJson(std::string_view text);

} // namespace orvenna::fuzzing
