#include "app/startup/FontConfigWarmUp.h"

#if defined(__linux__)
#include <dlfcn.h>
#include <sched.h>
#endif

namespace orvenna {

namespace {

using FcInitFunction = int (*)();

// fontconfig's FcInit, found in the library Qt itself was linked with: the window needs no
// fontconfig of its own, and a Qt built without it leaves the library unloaded.
FcInitFunction LoadedFcInit() {
#if defined(__linux__)
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) {
        return nullptr;
    }
    auto* function = reinterpret_cast<FcInitFunction>(dlsym(library, "FcInit"));
    // The library stays loaded: Qt holds it too.
    dlclose(library);
    return function;
#else
    return nullptr;
#endif
}

// Whether the program may run on two cores or more: on one, the reading would only take turns
// with Qt's setting up, and its thread's heap would cost faults of its own.
bool HasASecondCore() {
#if defined(__linux__)
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 1;
#else
    return false;
#endif
}

} // namespace

FontConfigWarmUp::FontConfigWarmUp() {
    if (!HasASecondCore()) {
        return;
    }
    // FcInit is safe to call from two threads at once: should Qt ask before this is done, both
    // read and one of the two configurations is kept.
    if (const FcInitFunction fcInit = LoadedFcInit()) {
        reader_ = std::jthread([fcInit] { fcInit(); });
    }
}

void FontConfigWarmUp::Wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

} // namespace orvenna
