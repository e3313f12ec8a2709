// A stand-in GaugeSound.dll that plays nothing and writes down what happens to it, one word a
// line, into the file named by GAUGESOUND_DOUBLE_LOG: "load" and "unload" as it is mapped in
// and out of the process, and the name of each export called.
#include <windows.h>

#include <stdio.h>

#include <gaugesound/gaugesound.h>

namespace {

void note(const char* what) {
    char log[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("GAUGESOUND_DOUBLE_LOG", log, sizeof log);
    if (length == 0 || length >= sizeof log) return;
    if (FILE* file = fopen(log, "a")) {
        fprintf(file, "%s\n", what);
        fclose(file);
    }
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) note("load");
    if (reason == DLL_PROCESS_DETACH) note("unload");
    return TRUE;
}

extern "C" int GAUGESOUND_CALL GaugePlaySound(const char*, const char*, int) {
    note("GaugePlaySound");
    return 0;
}

extern "C" int GAUGESOUND_CALL GaugeStopSound(const char*) {
    note("GaugeStopSound");
    return 0;
}

extern "C" int GAUGESOUND_CALL TerminateSounds(void) {
    note("TerminateSounds");
    return 0;
}
