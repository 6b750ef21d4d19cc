#include "lab/classcheck/Assignments.h"

#include "lab/session/PageAddress.h"

#include <random>

namespace orvenna {
namespace {

// The page's file as scripts/web makes it.
constexpr std::string_view kPageFile = "orvenna.html";

// A whole number from low to high from the engine's next word. std::mt19937's words are the
// same everywhere, which a standard library's distributions are not.
std::int32_t Between(std::mt19937& engine, std::int32_t low, std::int32_t high) {
    const auto span = static_cast<std::uint32_t>(high - low + 1);
    return low + static_cast<std::int32_t>(engine() % span);
}

} // namespace

std::variant<std::vector<StudentRow>, AssignmentListError> ReadRoster(std::string_view bytes) {
    return ReadStudentRows(bytes, "name", false);
}

std::vector<HandedOut> HandOut(const std::vector<StudentRow>& roster, std::uint32_t drawSeed) {
    std::mt19937 engine(drawSeed);
    std::vector<HandedOut> students;
    std::int32_t previousM = 0;
    for (const StudentRow& student : roster) {
        HandedOut out;
        out.file = student.name + ".ORV";
        // Every draw is made whether or not the roster gives the value, so that filling in one
        // student's M leaves the others' variants as they were.
        std::int32_t drawnM = Between(engine, kAssignedMLow, kAssignedMHigh - 1);
        if (drawnM >= previousM && previousM >= kAssignedMLow) {
            ++drawnM; // one of the others, never the neighbour's
        }
        const std::uint32_t drawnSeed = engine();
        out.mCount = student.mCount.value_or(drawnM);
        out.testCount = student.testCount.value_or(kAssignedTestCount);
        out.seed = student.seed.value_or(drawnSeed);
        PageAddress asked;
        asked.seed = out.seed;
        asked.mCount = out.mCount;
        asked.testCount = out.testCount;
        asked.name = student.name;
        out.link = PageLink(kPageFile, asked);
        out.command = "orvenna --seed " + std::to_string(out.seed) + " --mcount " +
                      std::to_string(out.mCount) + " --tests " + std::to_string(out.testCount);
        previousM = out.mCount;
        students.push_back(std::move(out));
    }
    return students;
}

std::string HandedOutCsv(const std::vector<HandedOut>& students) {
    std::string csv = "file,M,N,seed,link,command\r\n";
    for (const HandedOut& student : students) {
        csv.append(CsvField(student.file, ','))
            .append(",")
            .append(std::to_string(student.mCount))
            .append(",")
            .append(std::to_string(student.testCount))
            .append(",")
            .append(std::to_string(student.seed))
            .append(",")
            .append(CsvField(student.link, ','))
            .append(",")
            .append(CsvField(student.command, ','))
            .append("\r\n");
    }
    return csv;
}

} // namespace orvenna
