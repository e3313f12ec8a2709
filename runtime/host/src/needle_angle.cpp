/*
 * Turns a gauge value into a needle angle in degrees. With no nonlinearity table the value is
 * itself the angle, taken modulo 360. With a table, each row pairs a value with a dial point, and
 * the angle at that row is the direction from the needle's pivot to the point. Values between rows
 * turn the shorter way between the two rows' directions. limit_turn then caps how far the needle
 * may move from its previous angle in one step.
 */
#include "needle_angle.h"

#include <cmath>

#include "record_limits.h"

namespace panel_host {

namespace {

double direction_to(const panel_abi::Needle& needle, const panel_abi::NonlinearityRow& row) {
    const double dx = row.dial_x - needle.header.position.x;
    const double dy = row.dial_y - needle.header.position.y;
    // A dial point on the pivot has no direction and is read as 0. A point straight below the
    // pivot (dx 0, dy positive) gives 90.
    if (dx == 0.0 && dy == 0.0) return 0.0;
    return std::atan2(dy, dx) * 180.0 / M_PI;  // y grows downwards: clockwise positive
}

// The signed difference b - a folded into (-180, 180].
double shortest_turn(double from, double to) {
    // fmod keeps the sign of to - from, so before folding the turn lies in (-360, 360). From 10 to
    // 350 gives 340, which folds to -20.
    double turn = std::fmod(to - from, 360.0);
    if (turn > 180.0) turn -= 360.0;
    if (turn <= -180.0) turn += 360.0;
    return turn;
}

}  // namespace

double needle_target_angle(const panel_abi::Needle& needle, double value) {
    // A table longer than kMostTableRows is read only that far.
    const int rows = needle.table_rows < kMostTableRows ? needle.table_rows : kMostTableRows;
    if (needle.table == nullptr || rows <= 0) {
        // Infinite or NaN values park the needle at 0.
        if (!std::isfinite(value)) return 0.0;
        return std::fmod(value, 360.0);
    }
    const panel_abi::NonlinearityRow* table = needle.table;
    // The direction is judged from the first and last rows only; before() means "not past" in that
    // direction, so descending tables work too.
    const bool ascending = table[rows - 1].value >= table[0].value;
    auto before = [&](double a, double b) { return ascending ? a <= b : a >= b; };

    // NaN and any value at or before the first row take the first row's direction.
    if (std::isnan(value) || before(value, table[0].value)) return direction_to(needle, table[0]);
    if (before(table[rows - 1].value, value)) return direction_to(needle, table[rows - 1]);
    for (int i = 0; i + 1 < rows; ++i) {
        const double low = table[i].value;
        const double high = table[i + 1].value;
        // A value equal to a row's value falls in the segment ending at that row, with t 1.
        if (!before(value, high)) continue;
        const double from = direction_to(needle, table[i]);
        const double to = direction_to(needle, table[i + 1]);
        const double span = high - low;
        // Two rows with the same value give a zero span, and the upper row's direction is taken.
        const double t = span != 0.0 ? (value - low) / span : 1.0;
        return from + shortest_turn(from, to) * t;
    }
    // Reached only when no segment matched, as with a table whose values are not in order.
    return direction_to(needle, table[rows - 1]);
}

double limit_turn(double previous, double target, int max_turn) {
    // A max_turn of 0 or less means no limit.
    if (max_turn <= 0) return target;
    const double turn = shortest_turn(previous, target);
    if (std::fabs(turn) <= max_turn) return target;
    // From 350 toward 20 with a max_turn of 10, the turn is 30 and the result is 360; it is not
    // folded back into range.
    return previous + (turn > 0 ? max_turn : -max_turn);
}

}  // namespace panel_host
