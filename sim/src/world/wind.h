// The wind the aircraft flies in: from the west-south-west, veering and strengthening with
// altitude.
#pragma once

namespace panel_sim {

struct Wind {
    double from_deg;  // the direction it blows from
    double speed_kt;
};

Wind wind_at(double altitude_ft);

}  // namespace panel_sim
