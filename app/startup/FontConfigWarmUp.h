#pragma once

#include <thread>

namespace orvenna {

// Qt reads the system's font configuration through fontconfig when the window first needs a
// font. Reading it (some thirty files of XML and the fonts' caches) is the longest single step
// of the window's start, about 5 ms here, and needs nothing of Qt: made before the application,
// this reads it on a second core while Qt sets itself up, and Wait() then finds it done. With
// one core, or where Qt does not use fontconfig, nothing is started.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();

    // Returns once the configuration is read. Called before a font is first asked for, and in
    // any case before the application ends: Qt frees the configuration with it.
    void Wait();

private:
    std::jthread reader_;
};

} // namespace orvenna
