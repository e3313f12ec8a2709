// A stand-in for GaugeSound that plays nothing and writes down what happens to it, one word a
// line, into the file named by GAUGESOUND_DOUBLE_LOG: "load" and "unload" as the library is
// mapped in and out, and the name of each export called. The file outlives the library, so a
// test reads what happened across unloads and reloads.
#include <gaugesound/gaugesound.h>

#include <cstdio>
#include <cstdlib>

namespace {

void note(const char* what) {
    const char* log = std::getenv("GAUGESOUND_DOUBLE_LOG");
    if (log == nullptr) return;
    if (std::FILE* file = std::fopen(log, "a")) {
        std::fprintf(file, "%s\n", what);
        std::fclose(file);
    }
}

__attribute__((constructor)) void loaded() { note("load"); }
__attribute__((destructor)) void unloaded() { note("unload"); }

}  // namespace

extern "C" GAUGESOUND_API int GAUGESOUND_CALL GaugePlaySound(const char*, const char*, int) {
    note("GaugePlaySound");
    return 0;
}

extern "C" GAUGESOUND_API int GAUGESOUND_CALL GaugeStopSound(const char*) {
    note("GaugeStopSound");
    return 0;
}

extern "C" GAUGESOUND_API int GAUGESOUND_CALL TerminateSounds(void) {
    note("TerminateSounds");
    return 0;
}
