#pragma once

#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

// Tab-separated fixture files: one row of fields per line, lines starting with '#' left out.
namespace orvenna::testing_support {

struct FixtureRow {
    int line; // in the file, for messages
    std::vector<std::string> fields;
};

// The rows of the file; none if it cannot be read (the caller expects some).
inline std::vector<FixtureRow> ReadFixtureRows(const std::string& path) {
    std::vector<FixtureRow> rows;
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') {
            continue;
        }
        FixtureRow row{line, {}};
        std::istringstream fields(text);
        for (std::string field; std::getline(fields, field, '\t');) {
            row.fields.push_back(field);
        }
        rows.push_back(row);
    }
    return rows;
}

// A decimal (or "inf") read as the nearest double, without the locale; a value below the
// smallest subnormal reads as 0, which is what a double holds of it.
inline double ParseDouble(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range && text.find("e-") != std::string::npos) {
        return 0;
    }
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("not a number: '" + text + "'");
    }
    return value;
}

// Sixteen hexadecimal digits, as the bit fixtures write a double's bits.
inline std::uint64_t ParseHexBits(const std::string& text) {
    std::uint64_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("not hexadecimal bits: '" + text + "'");
    }
    return bits;
}

} // namespace orvenna::testing_support
