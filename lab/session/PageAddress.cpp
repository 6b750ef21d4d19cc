#include "lab/session/PageAddress.h"

#include "lab/session/CommandValues.h"

#include <variant>

namespace orvenna {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// A parameter's text as the address has it encoded; a "%" not followed by two hex digits
// stands for itself.
std::string Decoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                           c == '~';
        if (plain) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

template <typename Value, typename Read>
std::optional<Value> Accepted(const std::string& text, Read read) {
    const auto value = read("", text);
    return std::holds_alternative<Value>(value) ? std::optional(std::get<Value>(value))
                                                : std::nullopt;
}

} // namespace

PageAddress ReadPageAddress(std::string_view query) {
    if (query.starts_with('?')) {
        query.remove_prefix(1);
    }
    PageAddress address;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        const std::size_t equals = pair.find('=');
        const std::string key = Decoded(pair.substr(0, equals));
        const std::string value =
            equals == std::string_view::npos ? std::string() : Decoded(pair.substr(equals + 1));
        // The first of a parameter given twice counts, as the browser's own reading has it.
        if (key == "seed" && !address.seed) {
            address.seed = Accepted<std::uint32_t>(value, ReadSeedOption);
        } else if (key == "m" && !address.mCount) {
            address.mCount = Accepted<std::int32_t>(value, ReadMCountOption);
        } else if (key == "n" && !address.testCount) {
            address.testCount = Accepted<std::int32_t>(value, ReadTestCountOption);
        } else if (key == "name" && !address.name && !value.empty()) {
            address.name = value;
        }
    }
    return address;
}

std::string PageLink(std::string_view page, std::uint32_t seed, std::int32_t m, std::int32_t n,
                     std::string_view name) {
    std::string link(page);
    link.append("?seed=").append(std::to_string(seed));
    link.append("&m=").append(std::to_string(m));
    link.append("&n=").append(std::to_string(n));
    link.append("&name=").append(PercentEncoded(name));
    return link;
}

} // namespace orvenna
