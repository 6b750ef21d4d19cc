/*
 * Turns a page's query into a PageAddress and a PageAddress back into a link. Reading splits the
 * query at "&" and "=", decodes both halves and checks the values that have a set form; a refused
 * value leaves its field empty and the reading goes on. After the loop the run and the check are
 * settled, because they depend on other parameters that may stand anywhere in the query. Writing
 * appends the fields that are set, and its key names and mode words must match those the reading
 * knows.
 */
#include "lab/session/PageAddress.h"

#include "lab/session/CommandValues.h"

#include <variant>

namespace orvenna {
namespace {

// Takes both cases of the letters; -1 marks a character that is no hex digit, which Decoded tests
// for before it computes a byte.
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
            // "%D0" gives 13 * 16 + 0 = 208, one byte of a UTF-8 character. The index moves by 2
            // here and by 1 in the loop, past all three characters.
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
        // Where char is signed, a byte of 128 or more would be negative and its shifted value
        // would index outside kHex. As unsigned, byte 208 gives 13 and 0, written "%D0".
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

// Runs one of the command-line readers on a link's text. The option name is empty because it is of
// no use here: an error is dropped and becomes no value.
template <typename Value, typename Read>
std::optional<Value> Accepted(const std::string& text, Read read) {
    const auto value = read("", text);
    return std::holds_alternative<Value>(value) ? std::optional(std::get<Value>(value))
                                                : std::nullopt;
}

// "polygons" and "functions" name the chart's two modes in a link.
constexpr std::string_view kPolygonsWord = "polygons";
constexpr std::string_view kFunctionsWord = "functions";

std::optional<ChartMode> ChartModeNamed(std::string_view word) {
    if (word == kPolygonsWord) {
        return ChartMode::Polygons;
    }
    if (word == kFunctionsWord) {
        return ChartMode::DistributionFunctions;
    }
    return std::nullopt;
}

std::optional<bool> Flag(std::string_view text) {
    if (text == "1") {
        return true;
    }
    if (text == "0") {
        return false;
    }
    return std::nullopt;
}

// Digits only, as the other counts are read, and no more than a link may ask to pass over.
std::optional<std::uint64_t> DrawsBefore(std::string_view text) {
    // The length limit keeps the sum below far from overflow, as eleven digits reach at most
    // 99999999999. Leading zeros count towards it, so twelve characters are refused even when the
    // number is small.
    if (text.empty() || text.size() > 11) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value <= kMaxDrawsBefore ? std::optional(value) : std::nullopt;
}

void Append(std::string& link, std::string_view key, std::string_view value) {
    // The first parameter opens the query and the later ones join it, which is decided by looking
    // for "?" in the link so far. A page that already carries a query is therefore continued with
    // "&".
    link.append(link.find('?') == std::string::npos ? "?" : "&");
    link.append(key).append("=").append(PercentEncoded(value));
}

} // namespace

PageAddress ReadPageAddress(std::string_view query) {
    if (query.starts_with('?')) {
        query.remove_prefix(1);
    }
    PageAddress address;
    bool drawsRefused = false;
    bool runAsked = false;
    bool checkAsked = false;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        // Without a further "&" this pair was the last, and the empty rest ends the loop.
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        const std::size_t equals = pair.find('=');
        // Decoding follows the splitting, so an encoded "&" or "=" inside a value does not cut it.
        // With no "=" the whole pair is the key and the value is empty.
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
        } else if (key == "a" && !address.rejectText && !value.empty()) {
            address.rejectText = value;
        } else if (key == "mode" && !address.chartMode) {
            address.chartMode = ChartModeNamed(value);
        } else if (key == "auto" && !address.autoCheck) {
            address.autoCheck = Flag(value);
        } else if (key == "lang" && !address.language && (value == "ru" || value == "en")) {
            address.language = value;
        } else if (key == "draws" && !address.drawsBefore && !drawsRefused) {
            address.drawsBefore = DrawsBefore(value);
            // The refusal is remembered apart from the empty field: it bars a later "draws" from
            // taking its place and cancels the run below.
            drawsRefused = !address.drawsBefore;
        } else if (key == "run" && !runAsked) {
            runAsked = true;
            address.run = Flag(value).value_or(false);
        } else if (key == "check" && !checkAsked) {
            checkAsked = true;
            address.check = Flag(value).value_or(false);
        } else if (key == "name" && !address.name && !value.empty()) {
            address.name = value;
        }
    }
    // A run from another place of the generator would be another run: none is made.
    if (drawsRefused) {
        address.run = false;
    }
    // This must come after the run is settled, since a check has nothing to test without one:
    // "check=1" alone, or with refused draws, ends as false.
    address.check = address.check && address.run;
    return address;
}

std::string PageLink(std::string_view page, const PageAddress& address) {
    std::string link(page);
    const auto number = [](auto value) { return std::to_string(value); };
    if (address.seed) {
        Append(link, "seed", number(*address.seed));
    }
    if (address.mCount) {
        Append(link, "m", number(*address.mCount));
    }
    if (address.testCount) {
        Append(link, "n", number(*address.testCount));
    }
    if (address.rejectText) {
        Append(link, "a", *address.rejectText);
    }
    if (address.chartMode) {
        Append(link, "mode",
               *address.chartMode == ChartMode::Polygons ? kPolygonsWord : kFunctionsWord);
    }
    if (address.autoCheck) {
        Append(link, "auto", *address.autoCheck ? "1" : "0");
    }
    if (address.language) {
        Append(link, "lang", *address.language);
    }
    if (address.drawsBefore) {
        Append(link, "draws", number(*address.drawsBefore));
    }
    // Run and check are written only when true, as a missing one reads as false. Auto-check is
    // written as "0" too, because there a missing one means not asked.
    if (address.run) {
        Append(link, "run", "1");
    }
    if (address.check) {
        Append(link, "check", "1");
    }
    if (address.name) {
        Append(link, "name", *address.name);
    }
    return link;
}

} // namespace orvenna
