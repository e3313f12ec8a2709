// The fuel in the left, right and centre tanks, in gallons, and how the engine draws it.
#pragma once

namespace panel_sim {

struct FuelQuantities {
    double left;
    double right;
    double centre;
};

// A quantity from outside: a negative one or not-a-number counts as an empty tank, an
// infinite one as the largest finite quantity.
double fuel_quantity(double gallons);

bool any_fuel(const FuelQuantities& fuel);

// The tanks after the engine drew `gallons`: the centre tank first; then the left and right
// tanks equally, one side giving what the other cannot. A tank never goes below empty; what
// no tank holds is not drawn.
FuelQuantities after_drawing(const FuelQuantities& fuel, double gallons);

}  // namespace panel_sim
