// The flight director command bars: shown only while the director is on, lowered or raised
// by two thirds of the pitch error (held to 45 degrees), turned by the bank error.
#include <limits>
#include <ostream>

#include "eadi_gauge.h"

namespace efdisplay_eadi_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Expected sprite_y is the callback's bar units times this scale, so positive units give a
// negative y.
constexpr double kPixelsPerUnit = -1.244;

// The error is pitch minus command, held to ±45, then two thirds of it truncated: pitch 0 and
// command 60 give -60, held to -45, so -30 units; pitch 10.9 drops to 10, giving 6.
struct PitchCase {
    const char* name;
    double pitch;
    double command;
    int bar_units;  // what the callback gives before the element's scale
};

std::ostream& operator<<(std::ostream& out, const PitchCase& c) { return out << c.name; }

class CommandPitch : public EadiPanel, public ::testing::WithParamInterface<PitchCase> {};

// The director is turned on first, since the bars are hidden while it is off.
TEST_P(CommandPitch, MovesTheBarsByTwoThirdsOfTheHeldPitchError) {
    set(token::kFlightDirectorOn, 1);
    set(token::kPitchAttitude, GetParam().pitch);
    set(token::kFlightDirectorPitch, GetParam().command);
    frame();
    EXPECT_NEAR(item(Item::command_bars).sprite_y, GetParam().bar_units * kPixelsPerUnit, 1e-9);
}

// The error is read as a signed 16-bit number: 65546 wraps to 10 and gives 6, and 40000 wraps to
// -25536, held at -45 and giving -30; a NaN pitch gives no movement.
INSTANTIATE_TEST_SUITE_P(
    Errors, CommandPitch,
    ::testing::Values(
        PitchCase{"on_command", 5.0, 5.0, 0},
        PitchCase{"far_below_command_is_held_at_45", 0.0, 60.0, -30},
        PitchCase{"far_above_command_is_held_at_45", 0.0, -60.0, 30},
        PitchCase{"exactly_45_above", 45.0, 0.0, 30},
        PitchCase{"46_above_is_held", 46.0, 0.0, 30},
        PitchCase{"one_below_truncates_to_zero", 0.0, 1.0, 0},
        PitchCase{"two_above_gives_one", 2.0, 0.0, 1},
        PitchCase{"three_below_gives_minus_two", -3.0, 0.0, -2},
        PitchCase{"fraction_of_a_degree_is_dropped_before_scaling", 10.9, 0.0, 6},
        PitchCase{"error_wraps_as_a_16_bit_number", 65546.0, 0.0, 6},
        PitchCase{"error_past_16_bits_negative_is_held", 40000.0, 0.0, -30},
        PitchCase{"no_number_is_no_error", kNaN, 0.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// on_value is the director variable as set; shown is whether the bars should be drawn and not
// hidden.
struct DirectorCase {
    double on_value;
    bool shown;
};

std::ostream& operator<<(std::ostream& out, const DirectorCase& c) {
    return out << "director " << c.on_value;
}

class DirectorSwitch : public EadiPanel, public ::testing::WithParamInterface<DirectorCase> {};

TEST_P(DirectorSwitch, ShowsTheBarsOnlyWhileTheDirectorIsOn) {
    set(token::kFlightDirectorOn, GetParam().on_value);
    frame();
    const auto& bars = item(Item::command_bars);
    EXPECT_EQ(bars.hidden, !GetParam().shown);
    EXPECT_EQ(bars.drawn, GetParam().shown);
}

// The value is truncated and only 1 shows the bars: 1.7 shows them, 2 and -1 do not, and 257 shows
// them because its low byte is 1.
INSTANTIATE_TEST_SUITE_P(Values, DirectorSwitch,
                         ::testing::Values(DirectorCase{0.0, false}, DirectorCase{1.0, true},
                                           DirectorCase{1.7, true}, DirectorCase{2.0, false},
                                           DirectorCase{-1.0, false},
                                           // Only the low eight bits count.
                                           DirectorCase{257.0, true}, DirectorCase{256.0, false}));

// Besides showing them, turning the director on shifts the bars one pixel sideways; turning it off
// leaves sprite_x at 0.
TEST_F(EadiPanel, DirectorOnShiftsTheBarsOnePixelAcross) {
    set(token::kFlightDirectorOn, 1);
    frame();
    EXPECT_DOUBLE_EQ(item(Item::command_bars).sprite_x, 1.0);

    set(token::kFlightDirectorOn, 0);
    frame();
    EXPECT_DOUBLE_EQ(item(Item::command_bars).sprite_x, 0.0);
}

// Checks that the hidden flag is cleared again, not only set, when the director comes back on.
TEST_F(EadiPanel, DirectorTurnedOffAndOnAgainShowsTheBarsAgain) {
    set(token::kFlightDirectorOn, 1);
    frame();
    set(token::kFlightDirectorOn, 0);
    frame();
    ASSERT_TRUE(item(Item::command_bars).hidden);
    set(token::kFlightDirectorOn, 1);
    frame();
    EXPECT_FALSE(item(Item::command_bars).hidden);
}

// The turn is command minus bank: bank 10 and command 4 give -6, bank -20 and command 5 give 25.
struct BankCase {
    double bank;
    double command;
    double turn;  // degrees, counterclockwise positive
};

std::ostream& operator<<(std::ostream& out, const BankCase& c) {
    return out << "bank " << c.bank << " command " << c.command;
}

class CommandBank : public EadiPanel, public ::testing::WithParamInterface<BankCase> {};

TEST_P(CommandBank, TurnsTheBarsByTheBankErrorClockwise) {
    set(token::kFlightDirectorOn, 1);
    set(token::kBankAttitude, GetParam().bank);
    set(token::kFlightDirectorBank, GetParam().command);
    frame();
    EXPECT_NEAR(item(Item::command_bars).sprite_rotation, GetParam().turn, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Errors, CommandBank,
                         ::testing::Values(BankCase{0, 0, 0}, BankCase{10, 4, -6},
                                           BankCase{-20, 5, 25}, BankCase{12.5, 12.5, 0},
                                           BankCase{3.25, 0, -3.25}));

}  // namespace
}  // namespace efdisplay_eadi_test
