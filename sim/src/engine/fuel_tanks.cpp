/*
 * Holds the tank quantities in gallons, brings outside quantities into range and splits each draw
 * among the tanks.
 */
#include "engine/fuel_tanks.h"

#include <algorithm>
#include <limits>

#include "common/envelope_limits.h"

namespace panel_sim {

double fuel_quantity(double gallons) {
    return within(gallons, 0.0, std::numeric_limits<double>::max());
}

bool any_fuel(const FuelQuantities& fuel) {
    return fuel.left > 0.0 || fuel.right > 0.0 || fuel.centre > 0.0;
}

FuelQuantities after_drawing(const FuelQuantities& fuel, double gallons) {
    const double wanted = std::max(0.0, gallons);
    const double from_centre = std::min(wanted, fuel.centre);
    const double from_sides = wanted - from_centre;
    // Right takes what left's half cannot: with left 1 and right 10, drawing 4 gives from_right =
    // min(4 - min(2, 1), 10) = 3 and from_left = min(1, 1) = 1, leaving left 0 and right 7.
    const double from_right = std::min(from_sides - std::min(from_sides / 2.0, fuel.left), fuel.right);
    const double from_left = std::min(from_sides - from_right, fuel.left);
    return {
        .left = fuel.left - from_left,
        .right = fuel.right - from_right,
        .centre = fuel.centre - from_centre,
    };
}

}  // namespace panel_sim
