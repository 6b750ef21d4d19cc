#include "report/ReadReport.h"

#include "model/experiment/ExperimentLimits.h"
#include "model/text/Utf8.h"

#include <algorithm>
#include <limits>

namespace orvenna {
namespace {

// The lines the values are found by.
constexpr const ReportLineLayout& kHeading = LineOf(ReportLineKind::Heading);
constexpr const ReportLineLayout& kMLine = LineOf(ReportLineKind::MCount);
constexpr const ReportLineLayout& kNLine = LineOf(ReportLineKind::TestCount);
constexpr const ReportLineLayout& kCountsLine = LineOf(ReportLineKind::Counts);
constexpr const ReportLineLayout& kProbLine = LineOf(ReportLineKind::Probabilities);
constexpr const ReportLineLayout& kLastRunLine = LineOf(ReportLineKind::MaxDistrDif);
constexpr const ReportLineLayout& kCheckLine = LineOf(ReportLineKind::CheckHeading);
constexpr const ReportLineLayout& kRejectLine = LineOf(ReportLineKind::RejectProb);

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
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
        if (lines_.empty() || lines_.front().text != kHeading.label) {
            return NotAReport{NotReportReason::Unreadable, kHeading.number, kHeading.kind};
        }
        next_ = 1;
        const auto m = ReadNumberLine(kMLine);
        if (!m) {
            return fault_;
        }
        const int mLine = foundLine_;
        const auto n = ReadNumberLine(kNLine);
        if (!n) {
            return fault_;
        }
        if (*m < kMinMCount || *m > kMaxMCount) {
            return NotAReport{NotReportReason::MOutOfRange, mLine, {}};
        }
        if (*n < kMinTestCount || *n > kMaxTestCount) {
            return NotAReport{NotReportReason::NOutOfRange, foundLine_, {}};
        }
        contents.mCount = static_cast<std::int32_t>(*m);
        contents.testCount = static_cast<std::int32_t>(*n);

        if (!ReadCounts(contents.counts, *n)) {
            if (fault_.reason == NotReportReason::CountsAboveN) {
                fault_.raised = contents;
            }
            return fault_;
        }
        if (!ReadSeparator(contents.separator) || !Find(kLastRunLine)) {
            return fault_;
        }
        const std::size_t afterRun = next_;
        const bool hasHeading = Find(kCheckLine).has_value();
        next_ = hasHeading ? next_ : afterRun;
        if (const auto line = Find(kRejectLine)) {
            contents.rejectText = RejectText(line->text.substr(kRejectLine.label.size()));
        } else if (hasHeading) {
            return fault_;
        }
        return contents;
    }

private:
    // The first line from where the last search stopped that starts with the label. When
    // there is none, the fault says whether the file simply ended too early.
    std::optional<FileLine> Find(const ReportLineLayout& line) {
        for (std::size_t i = next_; i < lines_.size(); ++i) {
            if (lines_[i].text.starts_with(line.label)) {
                next_ = i + 1;
                foundLine_ = static_cast<int>(i) + 1;
                return lines_[i];
            }
        }
        const bool endedEarly = lines_.size() < static_cast<std::size_t>(line.number);
        fault_ = NotAReport{endedEarly ? NotReportReason::Truncated : NotReportReason::Unreadable,
                            endedEarly ? static_cast<int>(lines_.size()) + 1 : line.number,
                            endedEarly ? std::nullopt : std::optional(line.kind)};
        return std::nullopt;
    }

    void Unreadable(const ReportLineLayout& line) {
        fault_ = NotAReport{NotReportReason::Unreadable, foundLine_, line.kind};
    }

    std::optional<std::int64_t> ReadNumberLine(const ReportLineLayout& layout) {
        const auto line = Find(layout);
        if (!line) {
            return std::nullopt;
        }
        std::string_view rest = line->text.substr(layout.label.size());
        const auto value = ReadWholeNumber(rest);
        if (!value) {
            Unreadable(layout);
        }
        return value;
    }

    // Six cells, each digits padded with blanks and closed by a bar.
    bool ReadCounts(AbsFreq& counts, std::int64_t testCount) {
        const auto line = Find(kCountsLine);
        if (!line) {
            return false;
        }
        std::string_view rest = line->text.substr(kCountsLine.label.size());
        std::int64_t sum = 0;
        for (std::int32_t& count : counts) {
            if (rest.starts_with("-")) {
                Unreadable(kCountsLine);
                return false;
            }
            const auto value = ReadWholeNumber(rest);
            while (rest.starts_with(" ")) {
                rest.remove_prefix(1);
            }
            if (!value || !rest.starts_with("|")) {
                Unreadable(kCountsLine);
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
        const auto line = Find(kProbLine);
        if (!line) {
            return false;
        }
        const std::string_view rest = line->text.substr(kProbLine.label.size());
        const std::string_view cell = rest.substr(0, rest.find(" | "));
        constexpr std::size_t kDecimals = 6;
        const bool shaped = cell.size() >= kDecimals + 2 && IsDigit(cell.front()) &&
                            std::all_of(cell.end() - kDecimals, cell.end(), IsDigit);
        const std::string_view middle =
            shaped ? cell.substr(1, cell.size() - kDecimals - 1) : std::string_view();
        const bool usable = IsOneUtf8Character(middle) &&
                            middle.find_first_of("0123456789 |\t\r") == std::string_view::npos;
        if (!usable) {
            Unreadable(kProbLine);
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
    NotAReport fault_{NotReportReason::Unreadable, 0, std::nullopt};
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
