// panel_runner as a program: small scenarios in, the exact JSON lines out.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "runner_lines.h"
#include "runner_process.h"

namespace runner_test {
namespace {

// The placing line that most scenarios begin with: instance "ap" of gauge "autopilot" from the
// module named "autoflight".
constexpr const char* kAutopilot = "place ap autoflight autopilot\n";

// One run of panel_runner: its options before the script path, the script text, and the output it
// must produce.
struct Scenario {
    const char* name;
    std::vector<std::string> options;  // "{modules}" stands for the built modules folder,
    std::string script;                // here and once in the script
    // The whole standard output expected, line for line; empty where nothing may be printed.
    std::string expected;
};

// Failure messages name the scenario instead of dumping its fields.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class RunsScenario : public testing::TestWithParam<Scenario> {};

// Every scenario must end with status 0 and nothing on standard error. Its standard output must
// equal `expected` exactly, so a stray, missing or reordered line fails it.
TEST_P(RunsScenario, PrintsExactlyItsLines) {
    const ScratchFolder scratch;
    std::vector<std::string> options = GetParam().options;
    // Only an option that is exactly the mark is replaced, as in the pair "--modules" "{modules}".
    for (std::string& option : options)
        if (option == "{modules}") option = module_dir();
    std::string script = GetParam().script;
    // 9 is the length of "{modules}"; only the first mark in the script is replaced.
    if (const size_t at = script.find("{modules}"); at != std::string::npos) script.replace(at, 9, module_dir());
    const RunnerResult result = run_script(scratch, script, options);
    // An empty standard error is part of success, so any warning fails the scenario.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, GetParam().expected);
}

// Scenario names become the parameter part of each test name.
std::string name_of(const testing::TestParamInfo<Scenario>& info) { return info.param.name; }

// "--bare" runs without the aircraft. Key events still print but change nothing, so two presses of
// the vertical speed knob print 100 twice and the target stays 0; with the aircraft they print
// 100, then 200. The tick count counts frames the aircraft advanced: 3 after "frames 3", and 0
// when bare. A key event's frame is the number of frames run before it. A BCD token prints as its
// integer, 0x2345 being 9029, with the hex beside it. In the window case the click at frame 0
// hides window 225 and the one at frame 2 shows it again.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RunsScenario,
    testing::Values(
        Scenario{"HdgClickBare", {"--bare"}, std::string(kAutopilot) + "click ap 30 80\n",
                 key_event_line(0, event::kHeadingMode, 0)},
        Scenario{"HdgClickWithAircraft", {}, std::string(kAutopilot) + "click ap 30 80 left\n",
                 key_event_line(0, event::kHeadingMode, 0)},
        Scenario{"HdgClickWithModulesFolderGiven", {"--modules", "{modules}"}, std::string(kAutopilot) + "click ap 26 77\n",
                 key_event_line(0, event::kHeadingMode, 0)},
        Scenario{"RightClickOnLeftButtonDoesNothing", {}, std::string(kAutopilot) + "click ap 30 80 right\n", ""},
        Scenario{"ClickOutsideEveryAreaDoesNothing", {}, std::string(kAutopilot) + "click ap 5 5\n", ""},
        Scenario{"KeyEventCarriesFramesRunSoFar", {"--bare"}, std::string(kAutopilot) + "frames 3\nclick ap 100 80\n",
                 key_event_line(3, event::kNavMode, 0)},
        Scenario{"EchoEscapesQuoteBackslashAndControls", {"--bare"}, "echo say \"hi\"\t\\ \x01 # not a comment\n",
                 R"({"type":"echo","text":"say \"hi\"\t\\ \u0001 # not a comment"})" "\n"},
        Scenario{"TextTokenEscaped", {"--bare"},
                 "set " + hex(token::kGpsWaypointIdentifier) + " text K\"J\x1f\n token " +
                     hex(token::kGpsWaypointIdentifier) + "\n",
                 token_line(token::kGpsWaypointIdentifier, R"("K\"J\u001f")")},
        Scenario{"BareTokensHoldOnlyWhatTheScriptSets", {"--bare"},
                 "token " + hex(token::kAltitude) + "\nset " + hex(token::kAltitude) + " 1234.5\ntoken " +
                     hex(token::kAltitude) + "\n",
                 token_line(token::kAltitude, "0") + token_line(token::kAltitude, "1234.5")},
        Scenario{"BcdTokenShowsItsDigits", {"--bare"},
                 "set " + hex(token::kCom1Active) + " bcd 0x2345\ntoken " + hex(token::kCom1Active) + "\n",
                 token_line(token::kCom1Active, R"(9029,"hex":"0x2345")")},
        Scenario{"AircraftAdvancesBeforeEachFrame", {}, "frames 3\ntoken " + hex(token::kTickCount) + "\n",
                 token_line(token::kTickCount, "3")},
        Scenario{"BareHasNoAircraftToAdvance", {"--bare"}, "frames 3\ntoken " + hex(token::kTickCount) + "\n",
                 token_line(token::kTickCount, "0")},
        // The knob adds 100 to the target it reads; only the aircraft takes the first step.
        Scenario{"KeyEventsReachTheAircraft", {},
                 std::string(kAutopilot) + "click ap 470 88\nclick ap 470 88\ntoken " +
                     hex(token::kVerticalSpeedTarget) + "\n",
                 key_event_line(0, event::kSetVerticalSpeedTarget, 100) +
                     key_event_line(0, event::kSetVerticalSpeedTarget, 200) +
                     token_line(token::kVerticalSpeedTarget, "200")},
        Scenario{"BareKeyEventsGoNowhere", {"--bare"},
                 std::string(kAutopilot) + "click ap 470 88\nclick ap 470 88\ntoken " +
                     hex(token::kVerticalSpeedTarget) + "\n",
                 key_event_line(0, event::kSetVerticalSpeedTarget, 100) +
                     key_event_line(0, event::kSetVerticalSpeedTarget, 100) +
                     token_line(token::kVerticalSpeedTarget, "0")},
        Scenario{"ShowOneTextElement", {"--bare"},
                 std::string(kAutopilot) + "set " + hex(token::kVerticalSpeed) + " -1170.432\nframes 1\nshow ap 10\n",
                 R"({"type":"element","instance":"ap","index":10,"depth":1,"kind":"text","text":"-9","hidden":false,"failed":false})" "\n"},
        Scenario{"ShowEveryElement", {"--bare"},
                 std::string(kAutopilot) + "set " + hex(token::kAutopilotMaster) + " 0\nframes 1\nshow ap\n",
                 R"({"type":"element","instance":"ap","index":0,"depth":0,"kind":"static_image","hidden":false,"failed":false})" "\n"
                 R"({"type":"element","instance":"ap","index":1,"depth":1,"kind":"icon","case":0,"hidden":false,"failed":false})" "\n"
                 R"({"type":"element","instance":"ap","index":2,"depth":1,"kind":"icon","case":-1,"hidden":false,"failed":false})" "\n"
                 R"({"type":"element","instance":"ap","index":3,"depth":1,"kind":"icon","case":-1,"hidden":false,"failed":false})" "\n"
                 R"({"type":"element","instance":"ap","index":4,"depth":1,"kind":"icon","case":-1,"hidden":false,"failed":false})" "\n"
                 R"({"type":"element","instance":"ap","index":5,"depth":1,"kind":"icon","case":-1,"hidden":false,"failed":false})" "\n"
                 R"({"type":"element","instance":"ap","index":6,"depth":1,"kind":"icon","case":-1,"hidden":false,"failed":false})" "\n"
                 R"({"type":"element","instance":"ap","index":7,"depth":1,"kind":"icon","case":-1,"hidden":false,"failed":false})" "\n"
                 R"({"type":"element","instance":"ap","index":8,"depth":1,"kind":"icon","case":-1,"hidden":false,"failed":false})" "\n"
                 R"({"type":"element","instance":"ap","index":9,"depth":1,"kind":"icon","case":-1,"hidden":false,"failed":false})" "\n"
                 R"({"type":"element","instance":"ap","index":10,"depth":1,"kind":"text","text":"+0","hidden":false,"failed":false})" "\n"},
        Scenario{"FailureMarksAndClearsElements", {"--bare"},
                 std::string(kAutopilot) + "fail " + hex(failure::kAvionics) + " on\nframes 1\nshow ap 1\nfail " +
                     hex(failure::kAvionics) + " off\nframes 1\nshow ap 1\n",
                 R"({"type":"element","instance":"ap","index":1,"depth":1,"kind":"icon","case":0,"hidden":false,"failed":true})" "\n"
                 R"({"type":"element","instance":"ap","index":1,"depth":1,"kind":"icon","case":0,"hidden":false,"failed":false})" "\n"},
        Scenario{"HoverOverAButton", {"--bare"}, std::string(kAutopilot) + "hover ap 30 80\n",
                 R"({"type":"hover","instance":"ap","x":30,"y":80,"over_area":true,"cursor":5,"help_id":"0x0","help_text":"","tooltip":""})" "\n"},
        Scenario{"HoverOverNothing", {"--bare"}, std::string(kAutopilot) + "hover ap 0 0\n",
                 R"({"type":"hover","instance":"ap","x":0,"y":0,"over_area":false,"cursor":-1,"help_id":"0x0","help_text":"","tooltip":""})" "\n"},
        Scenario{"HoverOverATooltipGroup", {"--bare"}, "place g fixture_middle second\nhover g 10 45\n",
                 R"({"type":"hover","instance":"g","x":10,"y":45,"over_area":false,"cursor":-1,"help_id":"0x0","help_text":"","tooltip":"Lamp test"})" "\n"},
        Scenario{"WindowTogglesPrintedAsTheyHappen", {"--bare"},
                 "place g fixture_middle second\nwindow 225 visible\nclick g 57 47\nframes 2\nclick g 57 47\n",
                 R"({"type":"window_toggle","frame":0,"window":225,"visible":false})" "\n"
                 R"({"type":"window_toggle","frame":2,"window":225,"visible":true})" "\n"},
        // The knob does not repeat: one press, the frames run while it is held, one release.
        Scenario{"HoldRunsFramesWhileTheButtonIsDown", {},
                 std::string(kAutopilot) + "hold ap 470 88 40\ntoken " + hex(token::kTickCount) + "\n",
                 key_event_line(0, event::kSetVerticalSpeedTarget, 100) + token_line(token::kTickCount, "40")},
        // A module placed by name and by path is one library: VS engaged on one instance
        // lights on the other.
        Scenario{"InstancesShareTheirModuleState", {"--bare"},
                 "set " + hex(token::kAutopilotMaster) +
                     " 1\nplace a autoflight autopilot\nplace b {modules}/../modules/autoflight.so autopilot\n"
                     "click a 370 85\nframes 1\nshow b 9\n",
                 key_event_line(0, event::kSetVerticalSpeedTarget, 100) +
                     key_event_line(0, event::kSetAltitudeTarget, 0) +
                     key_event_line(0, event::kVerticalAutopilotFirstOn, 0) +
                     key_event_line(0, event::kVerticalAutopilotSecondOn, 0) +
                 R"({"type":"element","instance":"b","index":9,"depth":1,"kind":"icon","case":0,"hidden":false,"failed":false})" "\n"},
        Scenario{"RemovedNameCanBePlacedAgain", {"--bare"},
                 std::string(kAutopilot) + "remove ap\n" + kAutopilot + "click ap 30 80\n",
                 key_event_line(0, event::kHeadingMode, 0)}),
    name_of);

// Given "-", the runner reads the script from standard input; the echo is the only line out.
TEST(Runner, ReadsTheScriptFromStandardInput) {
    const RunnerResult result = run_runner({"--bare", "-"}, "echo from stdin\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, R"({"type":"echo","text":"from stdin"})" "\n");
}

// Besides the snapshot line naming the file, the PNG itself must exist and its header must carry
// the gauge's size.
TEST(Runner, SnapshotWritesThePictureAtDesignSize) {
    const ScratchFolder scratch;
    const std::string picture = scratch.path() + "/second.png";
    // Instance "g" is gauge "second" of the fixture_middle module, snapshotted after one frame has
    // run.
    const RunnerResult result =
        run_script(scratch, "place g fixture_middle second\nframes 1\nsnapshot g " + picture + "\n", {"--bare"});
    // ASSERT so a failed run stops before the file is read, with the runner's error text shown.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, R"({"type":"snapshot","instance":"g","file":")" + picture + "\"}\n");
    // Opened in binary so the bytes are read unchanged.
    std::ifstream file(picture, std::ios::binary);
    // 24 bytes reach the end of the IHDR height: 8 for the signature, then 4 each for the record
    // length, its type, the width and the height.
    std::string head(24, '\0');
    file.read(head.data(), head.size());
    // The stream is false when the file is missing or shorter than 24 bytes.
    ASSERT_TRUE(file) << "no picture at " << picture;
    // The fixed eight-byte PNG signature.
    EXPECT_EQ(head.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The IHDR record: width and height, big-endian, at bytes 16 and 20.
    const auto word = [&](size_t at) {
        // Each char goes through uint8_t before widening, so a byte such as 0xc8 becomes 200
        // instead of a negative value that would set the high bits. Bytes 00 00 00 c8 give 200.
        return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
               (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
    };
    // The fixture gauge's background is 200 x 120.
    EXPECT_EQ(word(16), 200u);
    EXPECT_EQ(word(20), 120u);
}

}  // namespace
}  // namespace runner_test
