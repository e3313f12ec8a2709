// The raw-data resources of the player's module on Linux: its exported resource directory.
#pragma once

#include <stdint.h>

#include "radio_backends/player_audio.h"

// The instance the back-ends use: the given one, or the player's own module when null.
PlayerModuleInstance resolve_module_instance(PlayerModuleInstance instance);

// The bytes of the raw-data resource with this name (names compare without regard to case),
// or false when the instance holds none.
bool find_raw_resource(PlayerModuleInstance instance, const char* name,
                       const unsigned char** bytes, uint32_t* size);
