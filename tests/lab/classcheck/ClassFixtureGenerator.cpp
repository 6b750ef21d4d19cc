// Writes the class the class-check tests of every face use: a teacher's list with seeds and a
// report (or none) for each student, each made the way its verdict says it was:
//   class_fixture_generator FOLDER
// The reports are made by the lab session as the window makes them; what was done to each is
// written down by hand in fixtures/class_verdicts.tsv, which the tests hold the faces to. Run
// it again only when a report's bytes are meant to change.

#include "lab/session/LabSession.h"
#include "lab/session/RepeatedExperiment.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using orvenna::LabSession;

// The report of `presses` presses of the run button at M and N, checked at a = 0,05.
std::string Pressed(std::uint32_t seed, std::int32_t m, std::int32_t n, std::int32_t presses) {
    LabSession session(seed);
    orvenna::RepeatedExperiment repeat(session, {presses, {m, n, "0,05", ",", true}});
    repeat.Advance(presses);
    return *repeat.Finished().ReportBytes();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// A report a student made consistent around counts of their own: the counts line typed in,
// then the report made again from it as the window makes an opened one.
std::string TypedCounts() {
    LabSession pressed(21);
    pressed.Run(30, 1000, ",");
    orvenna::AbsFreq counts = pressed.Counts();
    counts[0] += 3;
    counts[1] -= 3;
    std::string line = "n(i):        | ";
    for (const std::int32_t count : counts) {
        std::string cell = std::to_string(count);
        cell.resize(8, ' ');
        line += cell + " | ";
    }
    pressed.CheckHypothesis("0,05");
    const std::string report = *pressed.ReportBytes();
    const std::size_t start = report.find("n(i):");
    LabSession typed(0);
    typed.OpenReport(report.substr(0, start) + line + report.substr(report.find("\r\n", start)));
    return *typed.ReportBytes();
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: class_fixture_generator FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    Write(folder / "class.csv", "file,M,N,seed\r\n"
                                "anna,7,100,11\r\n"
                                "иванов пётр,30,1000,12\r\n"
                                "петрова,50,5000,13\r\n"
                                "Семёнов,10,2000,14\r\n"
                                "boris,30,1000,15\r\n"
                                "vera,40,800,16\r\n"
                                "gleb,20,300,17\r\n"
                                "dasha,60,500,18\r\n"
                                "egor,7,100,19\r\n"
                                "zhenya,7,100,20\r\n"
                                "zoya,7,100,22\r\n");
    Write(folder / "anna.ORV", Pressed(11, 7, 100, 1));
    Write(folder / "Иванов Пётр.ORV", Pressed(12, 30, 1000, 3));
    Write(folder / "ПЕТРОВА.orv", Pressed(13, 50, 5000, 20));
    // The name in its decomposed form, as some computers write it: е and a combining diaeresis.
    Write(folder / "Сем\xD0\xB5\xCC\x88нов.ORV", Pressed(14, 10, 2000, 1));
    Write(folder / "boris.ORV", TypedCounts());
    Write(folder / "vera.ORV", Pressed(99, 40, 800, 1));
    Write(folder / "gleb.ORV", Pressed(17, 25, 300, 1));
    Write(folder / "dasha.ORV", Pressed(18, 60, 600, 1));
    const std::string egor = Pressed(19, 7, 100, 1);
    const bool received = egor.find("is RECEIVED;") != std::string::npos;
    Write(folder / "egor.ORV", received ? Replaced(egor, "is RECEIVED;", "is REJECTED;")
                                        : Replaced(egor, "is REJECTED;", "is RECEIVED;"));
    const std::string zhenya = Pressed(20, 7, 100, 1);
    const std::size_t counts = zhenya.find("n(i):        | ") + 15;
    Write(folder / "zhenya.ORV", zhenya.substr(0, counts) + "99 " + zhenya.substr(counts + 3));
    Write(folder / "notes.ORV", "Notes for the lab, not the report.\r\n");
    return 0;
}
