// Finding an outside library at run time by its bare name, with the platform's own search and
// default file name: "GaugeSound" is GaugeSound.dll on Windows (the program's folder first)
// and libGaugeSound.so on Linux (the module's run path: <build>/bin, beside the programs, or
// the panel's installed sound library folder).
#pragma once

namespace halcyon_switches {

using LibraryHandle = void*;
using LibraryExport = void (*)();

// The handle of the library if it is loaded already, without taking a reference of its own
// (as GetModuleHandleA); null when it is not loaded.
LibraryHandle find_loaded_library(const char* name);
// Loads the library, taking a reference (as LoadLibraryA); null when it cannot be loaded.
LibraryHandle load_library(const char* name);
// The address of an export of a loaded library; null when it has none.
LibraryExport find_export(LibraryHandle library, const char* export_name);
// Gives back one reference to the library (as FreeLibrary).
void release_library(LibraryHandle library);

}  // namespace halcyon_switches
