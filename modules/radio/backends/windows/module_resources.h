// The raw-data resources of the player's module on Windows.
#pragma once

#include <windows.h>

#include "radio_backends/player_audio.h"

// The instance the back-ends use: the given one, or the player's own module when null.
HMODULE resolve_module_instance(PlayerModuleInstance instance);

// The bytes of the raw-data resource (type 10) with this name, or false when the module
// holds none.
bool find_raw_resource(HMODULE module, const char* name, const unsigned char** bytes,
                       DWORD* size);
