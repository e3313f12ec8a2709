// The switch panel's Windows library handling exercised for real (under Wine on the build
// machine): the module halcyon_switches.gau and a stand-in GaugeSound.dll that writes down
// when it is loaded, unloaded and called lie beside this program, as the simulator keeps
// GaugeSound.dll in its own folder. The program plays the host: it fills the module's
// ImportTable, sends the gauge callback codes 4, 6 and 12, and clicks the switches through
// their handlers. Then the same without GaugeSound.dll. Prints every check that fails and
// closes with "N passed, M failed".
#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "panel_abi/records.h"
#include "panel_abi/services.h"
#include "panel_abi/vocabulary.h"

namespace {

int passed = 0;
int failed = 0;

// Counts each CHECK and prints only the failing ones, with the line and the condition's source
// text.
void check(bool ok, const char* what, int line) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        printf("FAILED line %d: %s\n", line, what);
    }
}
#define CHECK(condition) check((condition), #condition, __LINE__)

void section(const char* title) { printf("-- %s\n", title); }

std::string folder;  // this program's folder, with its final backslash
// Filled by trigger_key_event, the service the module calls when a switch is clicked; it is
// cleared before each round of clicks.
std::vector<panel_abi::KeyEvent> sent;

int32_t GAUGE_CALL trigger_key_event(uint32_t id, int32_t value) {
    sent.push_back({id, value});
    return 0;
}
// Every variable the module looks up through this service gets the number 0.0, whatever its token.
void GAUGE_CALL lookup_var(panel_abi::ModuleVariable* variable) { variable->value.number = 0.0; }

panel_abi::HostServiceTable services{};

std::string log_file() { return folder + "gaugesound_double.log"; }

// The log's lines are joined with a space after each, so "load\nunload\n" reads "load unload "; a
// missing file reads as empty.
std::string log() {
    std::string lines;
    if (FILE* file = fopen(log_file().c_str(), "r")) {
        char line[64];
        while (fgets(line, sizeof line, file)) lines += line;
        fclose(file);
    }
    for (char& c : lines)
        if (c == '\n') c = ' ';
    return lines;
}

// GetModuleHandleA takes no reference, so asking does not keep GaugeSound loaded.
bool gauge_sound_loaded() { return GetModuleHandleA("GaugeSound") != nullptr; }

struct Module {
    HMODULE library = nullptr;
    panel_abi::GaugeHeader* gauge = nullptr;
};

// Opens the module by name, found beside the program; gauge stays null when the library or either
// export is missing. The services table is wired into ImportTable before any callback, so the
// gauge can reach trigger_key_event and lookup_var.
Module load_module() {
    Module module;
    module.library = LoadLibraryA("halcyon_switches.gau");
    if (module.library == nullptr) return module;
    auto* linkage = reinterpret_cast<panel_abi::Linkage*>(GetProcAddress(module.library, "Linkage"));
    auto* imports = reinterpret_cast<panel_abi::ImportTable*>(GetProcAddress(module.library, "ImportTable"));
    if (linkage == nullptr || imports == nullptr) return module;
    imports->panel.services = &services;
    module.gauge = linkage->gauges[0];
    return module;
}

void send_code(const Module& module, int32_t code) { module.gauge->gauge_callback(module.gauge, code, 0); }

// Every area of the mouse list clicked once through its handler.
void click_every_switch(const Module& module) {
    for (panel_abi::MouseArea* area = module.gauge->mouse_list; area->kind != panel_abi::kMouseEndOfList; ++area) {
        if (area->kind != panel_abi::kMouseArea || area->handler == nullptr) continue;
        // The centre of the area's box: for example, a box 100 wide and 40 high is clicked at (50,
        // 20).
        panel_abi::MousePosition centre{area->box.width / 2, area->box.height / 2};
        area->handler(&centre, panel_abi::kMouseLeftClick);
    }
}

// True only for exactly five events, ordered battery to fuel pump, each with value 0.
bool sent_the_five_toggles() {
    namespace event = panel_abi::event;
    const uint32_t expected[] = {event::kToggleBattery, event::kToggleAlternator, event::kToggleAvionics,
                                 event::kTogglePanelLights, event::kToggleFuelPump};
    if (sent.size() != 5) return false;
    for (size_t i = 0; i < 5; ++i)
        if (sent[i].id != expected[i] || sent[i].value != 0) return false;
    return true;
}

void with_gauge_sound() {
    section("GaugeSound.dll beside the program");
    const Module module = load_module();
    CHECK(module.gauge != nullptr);
    if (module.gauge == nullptr) return;
    CHECK(std::string(module.gauge->name) == "halcyon_switches");
    CHECK(!gauge_sound_loaded());

    // Codes 0 and 2 leave GaugeSound unloaded; the checks expect code 4 to be the one that loads
    // it.
    send_code(module, 0);
    send_code(module, 2);
    CHECK(!gauge_sound_loaded());
    send_code(module, 4);
    CHECK(gauge_sound_loaded());
    CHECK(log() == "load ");

    // Three frames of codes 6, 8 and 10 must neither load it again nor unload it, so the log stays
    // "load ".
    for (int frame = 0; frame < 3; ++frame) {
        send_code(module, 6);
        send_code(module, 8);
        send_code(module, 10);
    }
    CHECK(gauge_sound_loaded());
    CHECK(log() == "load ");

    section("something unloads GaugeSound; the next frame loads it again");
    // GetModuleHandleA adds no reference, so this drops one the process already holds. The checks
    // after it expect that was the last one, and that the next code 6 loads it again.
    FreeLibrary(GetModuleHandleA("GaugeSound"));
    CHECK(!gauge_sound_loaded());
    CHECK(log() == "load unload ");
    send_code(module, 6);
    CHECK(gauge_sound_loaded());
    CHECK(log() == "load unload load ");

    section("the switches send their key events");
    sent.clear();
    click_every_switch(module);
    CHECK(sent_the_five_toggles());

    section("teardown stops the sounds once and releases the library");
    // Code 12 calls TerminateSounds once and leaves GaugeSound unloaded; the module itself is
    // freed afterwards.
    send_code(module, 12);
    CHECK(!gauge_sound_loaded());
    CHECK(log() == "load unload load TerminateSounds unload ");
    FreeLibrary(module.library);
}

void without_gauge_sound() {
    section("no GaugeSound.dll");
    const std::string library = folder + "GaugeSound.dll";
    const std::string aside = folder + "GaugeSound.dll.aside";
    // Renames the DLL so the module cannot find it, and deletes the log, so any load or call would
    // show in it. The rename is undone at the end.
    CHECK(MoveFileA(library.c_str(), aside.c_str()));
    DeleteFileA(log_file().c_str());

    const Module module = load_module();
    CHECK(module.gauge != nullptr);
    if (module.gauge != nullptr) {
        send_code(module, 4);
        send_code(module, 6);
        CHECK(!gauge_sound_loaded());
        sent.clear();
        click_every_switch(module);
        CHECK(sent_the_five_toggles());
        send_code(module, 12);
        CHECK(!gauge_sound_loaded());
        CHECK(log().empty());
        FreeLibrary(module.library);
    }
    CHECK(MoveFileA(aside.c_str(), library.c_str()));
}

}  // namespace

int main() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // The full path is cut after its last backslash, so C:\run\test.exe gives C:\run\.
    folder.assign(path, length);
    folder.erase(folder.find_last_of('\\') + 1);

    // Only these two service slots are filled; the others stay zero from services{}.
    services.entries[panel_abi::slot_index(panel_abi::kSlotTriggerKeyEvent)] =
        reinterpret_cast<panel_abi::ServiceEntry>(&trigger_key_event);
    services.entries[panel_abi::slot_index(panel_abi::kSlotLookupVar)] =
        reinterpret_cast<panel_abi::ServiceEntry>(&lookup_var);
    DeleteFileA(log_file().c_str());
    // Set before any load, so the DLL's DllMain finds the log's path when it writes "load".
    SetEnvironmentVariableA("GAUGESOUND_DOUBLE_LOG", log_file().c_str());

    with_gauge_sound();
    without_gauge_sound();

    DeleteFileA(log_file().c_str());
    printf("%d passed, %d failed\n", passed, failed);
    // The exit code is 1 when any check failed.
    return failed == 0 ? 0 : 1;
}
