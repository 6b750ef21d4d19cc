// Decodes the window's PNG pictures when the program is built and writes them out as C++
// arrays of premultiplied ARGB pixels, the form Qt draws from, so that a start of the window
// copies its pictures instead of inflating and unfiltering each PNG again.
//
// Usage: orvenna_embed_pictures OUT.cpp NAME=FILE.png ...
// The pictures are listed in OUT.cpp in the order given, under their NAMEs.
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Source {
    std::string name;
    QImage image;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "orvenna_embed_pictures: %s\n", message.c_str());
    std::exit(1);
}

Source Read(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
        Fail("expected NAME=FILE.png, got \"" + argument + "\"");
    }
    const std::string path = argument.substr(equals + 1);
    QImageReader reader(QString::fromStdString(path), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        Fail("cannot read " + path + ": " + reader.errorString().toStdString());
    }
    return {argument.substr(0, equals), image.convertToFormat(QImage::Format_ARGB32_Premultiplied)};
}

void Write(std::FILE* out, const std::vector<Source>& sources) {
    std::fputs("// Made by orvenna_embed_pictures from the window's PNG files; not to be edited.\n"
               "#include \"app/startup/WindowPictures.h\"\n\n"
               "namespace orvenna {\nnamespace {\n\n",
               out);
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const QImage& image = sources[index].image;
        std::fprintf(out, "const std::uint32_t kPixels%zu[] = {", index);
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                std::fprintf(out, "%s0x%08xu,", x % 8 == 0 ? "\n    " : " ",
                             static_cast<unsigned>(line[x]));
            }
        }
        std::fputs("\n};\n\n", out);
    }
    std::fputs("const PicturePixels kPictures[] = {\n", out);
    for (std::size_t index = 0; index < sources.size(); ++index) {
        std::fprintf(out, "    {\"%s\", %d, %d, kPixels%zu},\n", sources[index].name.c_str(),
                     sources[index].image.width(), sources[index].image.height(), index);
    }
    std::fputs("};\n\n} // namespace\n\n"
               "std::span<const PicturePixels> WindowPictures() {\n    return kPictures;\n}\n\n"
               "} // namespace orvenna\n",
               out);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        Fail("usage: orvenna_embed_pictures OUT.cpp NAME=FILE.png ...");
    }
    std::vector<Source> sources;
    for (int index = 2; index < argc; ++index) {
        sources.push_back(Read(argv[index]));
    }
    const std::string outPath = argv[1];
    // Written whole under another name first, so that a failed run leaves no half file that
    // the next build would take for finished.
    const std::string partPath = outPath + ".part";
    std::FILE* out = std::fopen(partPath.c_str(), "w");
    if (out == nullptr) {
        Fail("cannot write " + partPath);
    }
    Write(out, sources);
    if (std::fclose(out) != 0 || std::rename(partPath.c_str(), outPath.c_str()) != 0) {
        Fail("cannot write " + outPath);
    }
    return 0;
}
