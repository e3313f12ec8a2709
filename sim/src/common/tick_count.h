// The simulator's running tick count: one tick per panel frame.
#pragma once

#include <cstdint>

#include "panel_variables/variable_store.h"

namespace panel_sim {

// The count is a whole number that wraps from 2^32 - 1 to 0, as an unsigned 32-bit counter
// does.
class TickCount {
public:
    void reset() { ticks_ = 0.0; }
    void advance();
    // A count given from outside (token TickCount): its whole part, wrapped into the counter's
    // range; a value that is no such number (negative, not finite) starts again from 0. False
    // for any other token.
    bool set_token(uint32_t token, double value);
    void publish(panel_variables::VariableStore& store) const;

private:
    double ticks_ = 0.0;
};

}  // namespace panel_sim
