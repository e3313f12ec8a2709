// The one vocabulary of the panel: tokens with their forms, key events, unit scales, failure
// keys and help ids.
#pragma once

#include "panel_abi/vocabulary/failures.h"
#include "panel_abi/vocabulary/help_ids.h"
#include "panel_abi/vocabulary/key_events.h"
#include "panel_abi/vocabulary/tokens.h"
#include "panel_abi/vocabulary/units.h"
