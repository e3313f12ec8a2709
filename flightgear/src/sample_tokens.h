// FlightGear's values as the panel's tokens, each in its own unit and sense.
#pragma once

#include "panel_flightgear/stream_sample.h"
#include "panel_variables/variable_store.h"

namespace panel_flightgear {

// Sets every token FlightGear gives a value for from the sample. Tokens FlightGear has no
// counterpart for keep what they hold.
void publish_sample(const StreamSample& sample, panel_variables::VariableStore& store);

// Whether the stream sets the token (the others are the panel's own while FlightGear flies).
bool stream_sets(uint32_t token);

// The values the panel starts with and keeps where FlightGear has no counterpart: the engine
// speed scale, the centre and auxiliary tanks (none), the second DME (no station), the
// engine's lamps (lit).
void publish_fixed_tokens(panel_variables::VariableStore& store);

}  // namespace panel_flightgear
