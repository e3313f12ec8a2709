// The attitude and situation displays as a pilot reads them, from the pictures the runner
// draws: the deviation bar and the localizer pointer on the side of the course, the sphere
// showing a climb and a descent, the command bars where the nose should go.
#include <gtest/gtest.h>

#include <string>

#include "runner_process.h"
#include "snapshot_pixels.h"

namespace efis_pictures {
namespace {

using runner_test::ScratchFolder;

// Runs `script` (with `{dir}` standing for the scratch folder) and reads back the named
// snapshots it wrote there.
class DrawnDisplays : public ::testing::Test {
protected:
    void run(std::string script, const std::vector<std::string>& options = {}) {
        for (size_t at = script.find("{dir}"); at != std::string::npos; at = script.find("{dir}"))
            script.replace(at, 5, scratch_.path());
        const runner_test::RunnerResult result = runner_test::run_script(scratch_, script, options);
        ASSERT_EQ(result.status, 0) << result.err;
    }
    gauge_test::Picture snapshot(const std::string& name) {
        gauge_test::Picture picture = read_png(scratch_.path() + "/" + name + ".png");
        EXPECT_TRUE(picture) << name;
        return picture;
    }

private:
    ScratchFolder scratch_;
};

struct DeviationCase {
    const char* name;
    int deviation;  // VOR 1 course deviation: positive when the course lies to the right
    int side;       // +1: right of the aircraft symbol
};

void PrintTo(const DeviationCase& c, std::ostream* out) { *out << c.name; }

class LocalizerDeviation : public DrawnDisplays, public ::testing::WithParamInterface<DeviationCase> {};

// On a localizer, course and heading 270: the bar of the situation display and the pointer of
// the attitude display both move to the side where the course lies, by their scales (0.4 and
// 0.5 pixels a unit).
TEST_P(LocalizerDeviation, BarAndPointerLieOnTheSideOfTheCourse) {
    const DeviationCase& c = GetParam();
    run("place ehsi efdisplay qd42ehsi\n"
        "place adi efdisplay qd42eadi\n"
        "set 0x51 270\nset 0x2d 270\nset 0x2e 128\nset 0x28 0\n"
        "frames 1\n"
        "snapshot ehsi {dir}/ehsi_centred.png\nsnapshot adi {dir}/adi_centred.png\n"
        "set 0x28 " + std::to_string(c.deviation) + "\n"
        "frames 1\n"
        "snapshot ehsi {dir}/ehsi_off.png\nsnapshot adi {dir}/adi_off.png\n",
        {"--bare"});
    const Move bar = moved(snapshot("ehsi_centred").get(), snapshot("ehsi_off").get(), is_green);
    const Move pointer = moved(snapshot("adi_centred").get(), snapshot("adi_off").get(), is_green);
    EXPECT_NEAR(bar.x, c.side * 0.4 * std::abs(c.deviation), 2.0);
    EXPECT_NEAR(bar.y, 0.0, 1.0);
    EXPECT_NEAR(pointer.x, c.side * 0.5 * std::abs(c.deviation), 2.0);
    EXPECT_NEAR(pointer.y, 0.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Deviations, LocalizerDeviation,
                         ::testing::Values(DeviationCase{"CourseToTheRight", 60, +1},
                                           DeviationCase{"CourseToTheLeft", -60, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The situation display turned to a course across the nose: the bar stays on the course's
// side of the aircraft symbol along the pointer's crosswise axis, which now runs up and down.
TEST_F(DrawnDisplays, DeviationBarRunsAcrossACourseTurnedFromTheNose) {
    run("place ehsi efdisplay qd42ehsi\n"
        "set 0x51 270\nset 0x2d 0\nset 0x2e 128\nset 0x28 0\n"
        "frames 1\nsnapshot ehsi {dir}/centred.png\n"
        "set 0x28 60\nframes 1\nsnapshot ehsi {dir}/off.png\n",
        {"--bare"});
    // Course 000 with heading 270 points the course to the right of the nose; a course to
    // the right of the aircraft then lies behind it, at the bottom of the display.
    const Move bar = moved(snapshot("centred").get(), snapshot("off").get(), is_green);
    EXPECT_NEAR(bar.x, 0.0, 1.0);
    EXPECT_NEAR(bar.y, 24.0, 2.0);
}

// The simulated aircraft in level flight, then climbing at 1000 ft/min, then descending at
// 1000 ft/min: the sphere's horizon lies on the aircraft symbol (the middle of the display,
// row 196) in level flight, below it in a climb (more sky) and above it in a descent.
TEST_F(DrawnDisplays, SphereShowsClimbAndDescent) {
    std::string script =
        "place ap autoflight autopilot\n"
        "place adi efdisplay qd42eadi\n"
        "frames 36\nsnapshot adi {dir}/level.png\n"
        "click ap 370 85\n";  // VS: the vertical autopilot at +100 ft/min
    for (int i = 0; i < 9; ++i) script += "click ap 470 88\n";  // +100 ft/min a click
    script += "frames 180\nsnapshot adi {dir}/climb.png\n";
    for (int i = 0; i < 20; ++i) script += "click ap 425 88\n";  // -100 ft/min a click
    script += "frames 270\nsnapshot adi {dir}/descent.png\n";
    run(script);

    // Where the ground starts down a column of the sphere left of the aircraft symbol, clear of
    // the pitch ladder.
    const auto horizon = [&](const char* name) { return first_row(snapshot(name).get(), is_ground, 130, 150, 250); };
    const int level = horizon("level");
    EXPECT_NEAR(level, 196, 4);
    // About 3 degrees of flight path at 4 pixels a degree.
    EXPECT_GT(horizon("climb") - level, 8);
    EXPECT_LT(horizon("descent") - level, -8);
}

struct CommandCase {
    const char* name;
    int pitch;    // degrees, nose up
    int command;  // the flight director's pitch, degrees, nose up
    int side;     // +1: the bars below where they stand when the nose is on the command
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class CommandBars : public DrawnDisplays, public ::testing::WithParamInterface<CommandCase> {};

// The command bars move 1.244 pixels for each unit of two thirds of the difference between
// pitch and command: above the aircraft symbol while the nose is below the command, below it
// while the nose is above.
TEST_P(CommandBars, StandWhereTheNoseShouldGo) {
    const CommandCase& c = GetParam();
    run("place adi efdisplay qd42eadi\n"
        "set 0x318 1\nset 0x4e 0\nset 0x50 0\nset 0x31a 0\nset 0x4d 0\nset 0x319 0\n"
        "frames 1\nsnapshot adi {dir}/on_command.png\n"
        "set 0x4d " + std::to_string(c.pitch) + "\nset 0x319 " + std::to_string(c.command) + "\n"
        "frames 1\nsnapshot adi {dir}/off_command.png\n",
        {"--bare"});
    const Move bars = moved(snapshot("on_command").get(), snapshot("off_command").get(), is_green);
    const int d = c.pitch - c.command;
    EXPECT_NEAR(bars.y, 1.244 * (d * 2 / 3), 1.5);
    EXPECT_GT(bars.y * c.side, 5.0);
    EXPECT_NEAR(bars.x, 0.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandBars,
                         ::testing::Values(CommandCase{"NoseBelowTheCommand", 0, 10, -1},
                                           CommandCase{"NoseAboveTheCommand", 10, 0, +1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace efis_pictures
