/*
 * Starts and keeps up the benchmark's flight through the session: one call sends four key events,
 * the other sets a number from the store before each frame.
 */
#include "climbing_turn.h"

#include <cmath>

namespace panel_bench {

void start_climbing_turn(panel_apps::RunningPanel& panel) {
    auto& session = panel.session();
    session.send_key_event({0x1024c, 25000});  // altitude target
    session.send_key_event({0x101f4, 1500});   // vertical speed target
    session.send_key_event({0x10243, 0});      // vertical autopilot, both halves
    session.send_key_event({0x10237, 0});
}

void keep_turning(panel_apps::RunningPanel& panel) {
    auto& session = panel.session();
    // Adds 90 to the value read and wraps it with fmod: 300 gives 30.
    session.set_number(0x6b, std::fmod(session.store().number(0x51) + 90.0, 360.0));
}

}  // namespace panel_bench
