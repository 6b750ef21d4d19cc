#include "ReadReport.h"

#include <algorithm>
#include <limits>

namespace orvenna {
namespace {

constexpr std::int64_t kMinMCount = 1, kMaxMCount = 95;
constexpr std::int64_t kMaxTestCount = 100000;

// The labels the values are found by, and the line each stands on in a whole report.
struct Label {
    std::string_view text;
    int line;
    ReportLine what;
};
constexpr Label kHeading{"Task and Experemental Parametrs:", 1, ReportLine::Heading};
constexpr Label kMLabel{"  * Win tickets count: ", 2, ReportLine::MCount};
constexpr Label kNLabel{"  * A Number of tests: ", 3, ReportLine::TestCount};
constexpr Label kCountsLabel{"n(i):        | ", 8, ReportLine::Counts};
constexpr Label kProbLabel{"P(i):        | ", 10, ReportLine::Probabilities};
constexpr Label kLastRunLabel{"B = max |F(y)-F*(y)| = ", 26, ReportLine::LastOfRun};
constexpr Label kCheckLabel{"Checking hypothesis about gyper-geometry distribution", 28,
                            ReportLine::CheckHeading};
constexpr Label kRejectLabel{"Probability of Rejecting Hypothesis - a = ", 29,
                             ReportLine::RejectProb};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the UTF-8 sequence that starts at `text`, or 0 when it is not a valid one.
std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // No overlong forms and no surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

// A report is UTF-8 text whose only control characters are its line ends (and a tab that a
// pasted rejection probability may carry). A CR stands only before an LF.
bool IsText(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool lineEnd =
            byte == '\n' || (byte == '\r' && (i + 1 == bytes.size() || bytes[i + 1] == '\n'));
        if ((byte < 0x20 && !lineEnd && byte != '\t') || byte == 0x7F) {
            return false;
        }
        const std::size_t length = Utf8SequenceLength(bytes.substr(i));
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// A whole number in plain digits, with an optional minus; values too large for any count stay
// at a ceiling that is out of every range, so they cannot overflow.
std::optional<std::int64_t> ReadWholeNumber(std::string_view& rest) {
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative) {
        rest.remove_prefix(1);
    }
    if (rest.empty() || !IsDigit(rest.front())) {
        return std::nullopt;
    }
    constexpr std::int64_t kCeiling = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    while (!rest.empty() && IsDigit(rest.front())) {
        value = std::min(kCeiling, value * 10 + (rest.front() - '0'));
        rest.remove_prefix(1);
    }
    return negative ? -value : value;
}

class ReportReader {
public:
    explicit ReportReader(std::string_view bytes) : lines_(SplitFileLines(bytes)) {}

    std::variant<ReportContents, NotAReport> Read() {
        ReportContents contents;
        // Any other file is told apart by its first line.
        if (lines_.empty() || lines_.front().text != kHeading.text) {
            return NotAReport{NotReportReason::Unreadable, kHeading.line, kHeading.what};
        }
        next_ = 1;
        const auto m = ReadNumberLine(kMLabel);
        if (!m) {
            return fault_;
        }
        const int mLine = foundLine_;
        const auto n = ReadNumberLine(kNLabel);
        if (!n) {
            return fault_;
        }
        if (*m < kMinMCount || *m > kMaxMCount) {
            return NotAReport{NotReportReason::MOutOfRange, mLine, {}};
        }
        if (*n < 0 || *n > kMaxTestCount) {
            return NotAReport{NotReportReason::NOutOfRange, foundLine_, {}};
        }
        contents.mCount = static_cast<std::int32_t>(*m);
        contents.testCount = static_cast<std::int32_t>(*n);

        if (!ReadCounts(contents.counts, *n) || !ReadSeparator(contents.separator) ||
            !Find(kLastRunLabel)) {
            return fault_;
        }
        const std::size_t afterRun = next_;
        const bool hasHeading = Find(kCheckLabel).has_value();
        next_ = hasHeading ? next_ : afterRun;
        if (const auto line = Find(kRejectLabel)) {
            contents.rejectText = RejectText(line->text.substr(kRejectLabel.text.size()));
        } else if (hasHeading) {
            return fault_;
        }
        return contents;
    }

private:
    // The first line from where the last search stopped that starts with the label. When
    // there is none, the fault says whether the file simply ended too early.
    std::optional<FileLine> Find(const Label& label) {
        for (std::size_t i = next_; i < lines_.size(); ++i) {
            if (lines_[i].text.starts_with(label.text)) {
                next_ = i + 1;
                foundLine_ = static_cast<int>(i) + 1;
                return lines_[i];
            }
        }
        const bool endedEarly = lines_.size() < static_cast<std::size_t>(label.line);
        fault_ = NotAReport{endedEarly ? NotReportReason::Truncated : NotReportReason::Unreadable,
                            endedEarly ? static_cast<int>(lines_.size()) + 1 : label.line,
                            endedEarly ? ReportLine::None : label.what};
        return std::nullopt;
    }

    void Unreadable(const Label& label) {
        fault_ = NotAReport{NotReportReason::Unreadable, foundLine_, label.what};
    }

    std::optional<std::int64_t> ReadNumberLine(const Label& label) {
        const auto line = Find(label);
        if (!line) {
            return std::nullopt;
        }
        std::string_view rest = line->text.substr(label.text.size());
        const auto value = ReadWholeNumber(rest);
        if (!value) {
            Unreadable(label);
        }
        return value;
    }

    // Six cells, each digits padded with blanks and closed by a bar.
    bool ReadCounts(AbsFreq& counts, std::int64_t testCount) {
        const auto line = Find(kCountsLabel);
        if (!line) {
            return false;
        }
        std::string_view rest = line->text.substr(kCountsLabel.text.size());
        std::int64_t sum = 0;
        for (std::int32_t& count : counts) {
            if (rest.starts_with("-")) {
                Unreadable(kCountsLabel);
                return false;
            }
            const auto value = ReadWholeNumber(rest);
            while (rest.starts_with(" ")) {
                rest.remove_prefix(1);
            }
            if (!value || !rest.starts_with("|")) {
                Unreadable(kCountsLabel);
                return false;
            }
            rest.remove_prefix(1);
            if (rest.starts_with(" ")) {
                rest.remove_prefix(1);
            }
            count = static_cast<std::int32_t>(std::min<std::int64_t>(*value, kMaxTestCount + 1));
            sum += count;
        }
        if (sum > testCount) {
            fault_ = NotAReport{NotReportReason::CountsAboveN, foundLine_, {}};
            return false;
        }
        return true;
    }

    // The first P(i) is a digit, the separator and six decimals, as every probability is.
    bool ReadSeparator(std::string& separator) {
        const auto line = Find(kProbLabel);
        if (!line) {
            return false;
        }
        const std::string_view rest = line->text.substr(kProbLabel.text.size());
        const std::string_view cell = rest.substr(0, rest.find(" | "));
        constexpr std::size_t kDecimals = 6;
        const bool shaped = cell.size() >= kDecimals + 2 && IsDigit(cell.front()) &&
                            std::all_of(cell.end() - kDecimals, cell.end(), IsDigit);
        const std::string_view middle =
            shaped ? cell.substr(1, cell.size() - kDecimals - 1) : std::string_view();
        const bool usable = !middle.empty() && middle.size() <= 4 &&
                            Utf8SequenceLength(middle) == middle.size() &&
                            middle.find_first_of("0123456789 |\t\r") == std::string_view::npos;
        if (!usable) {
            Unreadable(kProbLabel);
            return false;
        }
        separator = std::string(middle);
        return true;
    }

    // The report writes the text as typed and a semicolon after it; the text may hold
    // semicolons of its own, so the last one closes it.
    static std::string RejectText(std::string_view rest) {
        const std::size_t close = rest.rfind(';');
        return std::string(close == std::string_view::npos ? rest : rest.substr(0, close));
    }

    std::vector<FileLine> lines_;
    std::size_t next_ = 0;
    int foundLine_ = 0;
    NotAReport fault_{NotReportReason::Unreadable, 0, ReportLine::None};
};

} // namespace

std::vector<FileLine> SplitFileLines(std::string_view bytes) {
    std::vector<FileLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            // A file cut between CR and LF keeps its CR with the line end.
            std::string_view rest = bytes.substr(start);
            const bool cr = rest.ends_with('\r');
            rest.remove_suffix(cr ? 1 : 0);
            lines.push_back({rest, cr, false});
            break;
        }
        const bool crlf = end > start && bytes[end - 1] == '\r';
        lines.push_back({bytes.substr(start, end - start - (crlf ? 1 : 0)), crlf, true});
        start = end + 1;
    }
    return lines;
}

std::variant<ReportContents, NotAReport> ReadReport(std::string_view bytes) {
    if (bytes.empty()) {
        return NotAReport{NotReportReason::Empty, 0, {}};
    }
    if (bytes.size() > kMaxReportBytes) {
        return NotAReport{NotReportReason::TooLarge, 0, {}};
    }
    if (!IsText(bytes)) {
        return NotAReport{NotReportReason::Binary, 0, {}};
    }
    return ReportReader(bytes).Read();
}

} // namespace orvenna
