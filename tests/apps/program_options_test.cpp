// The programs' command lines as a user meets them: help asked for is help given, on
// standard output with status 0, and so is the project's version; a mistake is named, with the usage after it, on standard
// error with status 2; a scaled picture is a bigger picture; and started from any folder, a
// program finds the default panel and the modules from where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "panel_layout/panel_config.h"
#include "runner_process.h"

namespace runner_test {
namespace {

// name labels the instantiated test through the generator below, and program is the executable's
// path.
struct HelpCase {
    const char* name;
    const char* program;
    std::vector<std::string> options;  // every option the help must explain
};

class ProgramHelp : public testing::TestWithParam<HelpCase> {};

// Both spellings of help must behave the same way: status 0, nothing on standard error, and each
// listed option at the start of exactly one line.
TEST_P(ProgramHelp, IsPrintedOnStandardOutputWithALinePerOption) {
    for (const char* asked : {"--help", "-h"}) {
        const RunnerResult result = run_program(GetParam().program, {asked});
        EXPECT_EQ(result.status, 0) << asked;
        EXPECT_EQ(result.err, "") << asked;
        const std::vector<std::string> lines = lines_of(result.out);
        for (const std::string& option : GetParam().options) {
            int explained = 0;
            for (const std::string& line : lines)
                if (line.find("  " + option) == 0) ++explained;
            EXPECT_EQ(explained, 1) << asked << ": no line of its own for " << option << " in:\n" << result.out;
        }
    }
}

// --version prints a single line: the program's file name, the fixed text in parentheses, and
// PANEL_VERSION, which is joined on as an adjacent string literal.
TEST_P(ProgramHelp, VersionIsTheProjectsOnALineOfItsOwn) {
    const RunnerResult result = run_program(GetParam().program, {"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // filename() drops the folder, so the expected text is the same wherever the program is built.
    const std::string program_name = std::filesystem::path(GetParam().program).filename().string();
    EXPECT_EQ(result.out, program_name + " (Turbo panel) " PANEL_VERSION "\n");
}

// The positional words SCRIPT for the runner and FRAMES for the soak are checked the same way as
// options. The generator makes each case's name the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramHelp,
    testing::Values(HelpCase{"runner", PANEL_RUNNER,
                             {"SCRIPT", "--bare", "--aircraft", "--modules", "--sound-root", "--help", "--version"}},
                    HelpCase{"window", PANEL_WINDOW,
                             {"--panel", "--modules", "--sound-root", "--png", "--frames", "--scale", "--aircraft",
                              "--serve", "--token", "--view-token", "--help", "--version"}},
                    HelpCase{"server", PANEL_SERVER,
                             {"--panel", "--listen", "--token", "--view-token", "--aircraft", "--modules",
                              "--sound-root", "--page", "--frames", "--help", "--version"}},
                    HelpCase{"soak", PANEL_SOAK,
                             {"FRAMES", "--seed", "--panel", "--modules", "--draw-every", "--warm-up", "--margin-mb",
                              "--help", "--version"}}),
    [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

// The runner's own mistakes are with its other faults (runner_faults_test.cpp).
struct MistakeCase {
    // name labels the test and is also what operator<< prints; arguments are passed to the program
    // exactly as given.
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    const char* said;  // the first line on standard error; the usage follows it
};

// gtest prints a failing parameter through this, so the report names the case instead of dumping
// its bytes.
std::ostream& operator<<(std::ostream& out, const MistakeCase& mistake) { return out << mistake.name; }

class ProgramMistake : public testing::TestWithParam<MistakeCase> {};

// A rejected command line must exit with status 2, print nothing on standard output, name the
// mistake on the first error line, and start the usage on the second.
TEST_P(ProgramMistake, IsNamedWithTheUsageAfterItAndStatusTwo) {
    const RunnerResult result = run_program(GetParam().program, GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> lines = lines_of(result.err);
    // ASSERT ends the test here, so lines[1] below is never read when it is missing.
    ASSERT_GE(lines.size(), 2u) << result.err;
    EXPECT_EQ(lines[0], GetParam().said);
    const std::string program_name = std::filesystem::path(GetParam().program).filename().string();
    // rfind(x, 0) == 0 is a starts-with test, because rfind from position 0 can only match at 0.
    EXPECT_EQ(lines[1].rfind("usage: " + program_name + " ", 0), 0u) << lines[1];
    // A usage too long for one line goes on in lines indented under it.
    for (size_t line = 2; line < lines.size(); ++line)
        EXPECT_EQ(lines[line].rfind("                    [", 0), 0u) << lines[line];
}

// The cases cover unknown options, values that are out of range or not numbers, an option with no
// value after it, a stray word, and options that need another. The port limits differ by option:
// the messages give 0 to 65535 for --serve and 1 to 65534 for a flightgear port.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramMistake,
    testing::Values(
        MistakeCase{"window_unknown_option", PANEL_WINDOW, {"--bogus"}, "unknown option --bogus"},
        MistakeCase{"window_scale_too_large", PANEL_WINDOW, {"--scale", "9"},
                    "--scale takes a whole number from 1 to 8, not 9"},
        MistakeCase{"window_scale_not_a_number", PANEL_WINDOW, {"--scale", "two"},
                    "--scale takes a whole number from 1 to 8, not two"},
        MistakeCase{"window_frames_negative", PANEL_WINDOW, {"--frames", "-5"},
                    "--frames takes a whole number from 1 to 1000000, not -5"},
        MistakeCase{"window_frames_zero", PANEL_WINDOW, {"--frames", "0"},
                    "--frames takes a whole number from 1 to 1000000, not 0"},
        MistakeCase{"window_file_missing", PANEL_WINDOW, {"--frames", "3", "--png"}, "--png needs a file after it"},
        MistakeCase{"window_stray_word", PANEL_WINDOW, {"panel.cfg"}, "unexpected argument panel.cfg"},
        MistakeCase{"window_unknown_aircraft", PANEL_WINDOW, {"--aircraft", "xplane"},
                    "--aircraft takes simulated, flightgear or flightgear:PORT, not xplane"},
        MistakeCase{"window_token_without_serve", PANEL_WINDOW, {"--token", "abcdefghijklmnopq"},
                    "--token and --view-token go with --serve"},
        MistakeCase{"window_serve_not_a_port", PANEL_WINDOW, {"--serve", "tablet"},
                    "--serve tablet: not a port number from 0 to 65535: tablet"},
        MistakeCase{"server_listen_not_an_address", PANEL_SERVER, {"--listen", "panel:8470"},
                    "--listen panel:8470: not an IP address: panel"},
        MistakeCase{"server_token_too_short", PANEL_SERVER, {"--token", "secret"},
                    "--token takes 16 to 128 letters, digits, - _ . ~"},
        MistakeCase{"server_view_token_alone", PANEL_SERVER, {"--view-token", "abcdefghijklmnopq"},
                    "--view-token needs --token as well (without it every browser may press)"},
        MistakeCase{"runner_flightgear_port_zero", PANEL_RUNNER, {"--aircraft", "flightgear:0", "a.scn"},
                    "--aircraft flightgear:PORT takes a port from 1 to 65534, not 0"},
        MistakeCase{"runner_flightgear_last_port", PANEL_RUNNER, {"--aircraft", "flightgear:65535", "a.scn"},
                    "--aircraft flightgear:PORT takes a port from 1 to 65534, not 65535"},
        MistakeCase{"soak_frames_not_a_number", PANEL_SOAK, {"ten"},
                    "FRAMES takes a whole number, 1 or more, not ten"},
        MistakeCase{"soak_no_frames", PANEL_SOAK, {"--seed", "4"}, "no FRAMES given"},
        MistakeCase{"soak_seed_negative", PANEL_SOAK, {"10", "--seed", "-1"},
                    "--seed takes a whole number, 0 or more, not -1"},
        MistakeCase{"soak_unknown_option", PANEL_SOAK, {"10", "--bogus", "1"}, "unknown option --bogus"},
        MistakeCase{"soak_count_missing", PANEL_SOAK, {"10", "--draw-every"},
                    "--draw-every needs a number after it (a whole number, 0 or more)"}),
    [](const testing::TestParamInfo<MistakeCase>& info) { return std::string(info.param.name); });

// A panel file that cannot be opened gives a nonzero status and exactly one line on standard
// error, naming the path and the system's reason.
TEST(WindowPanelFile, ThatCannotBeOpenedIsAnError) {
    const ScratchFolder scratch;
    const RunnerResult result = run_program(
        PANEL_WINDOW, {"--panel", scratch.path() + "/missing.cfg", "--png", scratch.path() + "/p.png"});
    EXPECT_NE(result.status, 0);
    // The reason is the system's text for a missing file, so this exact match depends on that
    // wording.
    EXPECT_EQ(result.err, scratch.path() + "/missing.cfg: cannot open: No such file or directory\n");
    EXPECT_EQ(result.out, "");
}

// Width and height from a PNG file's header.
std::pair<uint32_t, uint32_t> png_size(const std::string& path) {
    // A PNG starts with an 8-byte signature and then the IHDR chunk's length and type, 4 bytes
    // each, so the big-endian width is at byte 16 and the height at byte 20.
    std::ifstream file(path, std::ios::binary);
    // Zeroed so that a missing or short file reads as 0 x 0 instead of leftover bytes.
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return {word(16), word(20)};
}

// The same one-gauge panel is drawn at scale 1 and at scale 3. A window 500 x 119 mm gives a 500 x
// 119 picture at scale 1, so scale 3 must give exactly 1500 x 357.
TEST(WindowPicture, IsScaledLikeTheWindow) {
    const ScratchFolder scratch;
    const std::string panel = scratch.write("panel.cfg",
                                            "[Window00]\nsize_mm=500,119\nwindow_pos=0,0\nvisible=1\n"
                                            "gauge00=autoflight!autopilot, 0, 0\n");
    const std::string plain = scratch.path() + "/plain.png";
    const std::string scaled = scratch.path() + "/scaled.png";
    // Options both runs share; each copy then adds its own PNG path, and the second also adds
    // --scale 3.
    const std::vector<std::string> common = {"--panel", panel, "--modules", module_dir(), "--frames", "2"};
    std::vector<std::string> once = common;
    once.insert(once.end(), {"--png", plain});
    std::vector<std::string> thrice = common;
    thrice.insert(thrice.end(), {"--png", scaled, "--scale", "3"});
    // ASSERT stops the test if either run failed, since there would then be no picture to measure.
    ASSERT_EQ(run_program(PANEL_WINDOW, once).status, 0);
    ASSERT_EQ(run_program(PANEL_WINDOW, thrice).status, 0);
    const auto [width, height] = png_size(plain);
    EXPECT_EQ(width, 500u);
    EXPECT_EQ(height, 119u);
    EXPECT_EQ(png_size(scaled), std::make_pair(3 * width, 3 * height));
}

// Where the panel runs from decides which sounds the gauges find: the entertainment player
// says, for each of its six songs that it cannot find under Sound/ there, "songN not installed".
class StartedIn {
public:
    // Moves the whole process into `folder` for the object's lifetime and moves back when it is
    // destroyed, so later tests start in the original folder.
    explicit StartedIn(const std::string& folder) : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~StartedIn() { std::filesystem::current_path(before_); }
    // Copying is deleted, so a folder change is undone exactly once.
    StartedIn(const StartedIn&) = delete;
    StartedIn& operator=(const StartedIn&) = delete;

private:
    std::filesystem::path before_;
};

// Counts the error lines that begin with "radiocd: song" and contain " not installed": 0 means
// every song was found, and 6 means none were.
int songs_missing(const std::string& errors) {
    int missing = 0;
    for (const std::string& line : lines_of(errors))
        if (line.find("radiocd: song") == 0 && line.find(" not installed") != std::string::npos) ++missing;
    return missing;
}

// The runner's script for the player: it places the gauge, runs one frame, and snapshots it to
// player.png, a relative path, so the file lands in the working directory.
constexpr const char* kPlayerScript = "place r radio radiocd\nframes 1\nsnapshot r player.png\n";

struct SoundRootCase {
    const char* name;
    const char* program;
};

class SoundRoot : public testing::TestWithParam<SoundRootCase> {
protected:
    // The program, started in `scratch`, with the player placed: in a panel of its own for
    // the window, by a script for the runner.
    RunnerResult run(const ScratchFolder& scratch, std::vector<std::string> options) const {
        // started lives until run_program returns, so the program starts in `scratch` and relative
        // names such as panel.cfg and player.png resolve there.
        const StartedIn started(scratch.path());
        // The runner is recognized by comparing its path with PANEL_RUNNER; any other program gets
        // the window's options.
        if (std::string(GetParam().program) == PANEL_RUNNER) {
            scratch.write("player.scn", kPlayerScript);
            options.push_back("player.scn");
        } else {
            scratch.write("panel.cfg", "[Window00]\nsize_mm=476,147\nwindow_pos=0,0\nvisible=1\n"
                                       "gauge00=radio!radiocd, 0, 0\n");
            for (const char* option : {"--panel", "panel.cfg", "--png", "player.png", "--frames", "1"})
                options.push_back(option);
        }
        // --modules is put first, ahead of both the caller's options and those added above.
        options.insert(options.begin(), {"--modules", module_dir()});
        return run_program(GetParam().program, options);
    }
};

// An empty scratch folder has no Sound folder, so the sounds are looked for beside the program and
// all six songs are found.
TEST_P(SoundRoot, ByDefaultTheProgramsFolderWhenTheWorkingDirectoryHasNoSounds) {
    const ScratchFolder scratch;
    const RunnerResult result = run(scratch, {});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(songs_missing(result.err), 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(scratch.path() + "/player.png")) << "written where it started";
}

// An empty Sound folder in the working directory is enough to make that directory the root, and
// since it holds no songs, all six are reported missing.
TEST_P(SoundRoot, ByDefaultTheWorkingDirectoryWhenItHasSounds) {
    const ScratchFolder scratch;
    std::filesystem::create_directory(scratch.path() + "/Sound");
    const RunnerResult result = run(scratch, {});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(songs_missing(result.err), 6) << result.err;
}

// A given root that has no Sound folder gets a warning, not an error: status 0, the warning line,
// six missing songs, and the picture still written where the program started.
TEST_P(SoundRoot, AGivenFolderIsWhereTheSoundsAreLookedFor) {
    const ScratchFolder scratch;
    const ScratchFolder root;
    const RunnerResult result = run(scratch, {"--sound-root", root.path()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(songs_missing(result.err), 6) << result.err;
    EXPECT_NE(result.err.find("--sound-root " + root.path() + ": no Sound folder there"), std::string::npos)
        << result.err;
    EXPECT_TRUE(std::filesystem::exists(scratch.path() + "/player.png")) << "written where it started";
}

// A root that does not exist is rejected with status 2 and exactly one error line, with no usage
// after it.
TEST_P(SoundRoot, AFolderThatDoesNotExistIsAnError) {
    const ScratchFolder scratch;
    const RunnerResult result = run(scratch, {"--sound-root", scratch.path() + "/missing"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "--sound-root " + scratch.path() + "/missing: no such folder\n");
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(Programs, SoundRoot,
                         testing::Values(SoundRootCase{"runner", PANEL_RUNNER}, SoundRootCase{"window", PANEL_WINDOW}),
                         [](const testing::TestParamInfo<SoundRootCase>& info) { return std::string(info.param.name); });

// The default panel's canvas: every window in its place.
std::pair<uint32_t, uint32_t> default_panel_size() {
    // Reads the default panel config, ignoring any problems it reports, and takes the furthest
    // right and bottom window edges, so a window placed away from the origin widens the canvas.
    std::vector<panel_layout::PanelConfigProblem> problems;
    const panel_layout::PanelConfig config = panel_layout::read_panel_config(PANEL_DEFAULT_CONFIG, problems);
    uint32_t width = 0, height = 0;
    for (const panel_layout::PanelWindow& window : config.windows) {
        width = std::max<uint32_t>(width, window.x + window.width);
        height = std::max<uint32_t>(height, window.y + window.height);
    }
    return {width, height};
}

// Started from a folder that holds no panel and no modules, with neither named: the programs
// find both from where they are.
TEST(StartedElsewhere, TheWindowDrawsTheDefaultPanel) {
    // Started in an empty folder without --panel or --modules, the window must still find both; a
    // PNG the size of the default panel's canvas shows that it drew that panel.
    const ScratchFolder scratch;
    const StartedIn started(scratch.path());
    const RunnerResult result = run_program(PANEL_WINDOW, {"--png", "panel.png", "--frames", "1"});
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_TRUE(std::filesystem::exists(scratch.path() + "/panel.png")) << result.err;
    EXPECT_EQ(png_size(scratch.path() + "/panel.png"), default_panel_size());
}

// Counts the default panel's gauges and windows so the soak's first line can be checked against
// them.
TEST(StartedElsewhere, TheSoakDrivesTheDefaultPanel) {
    std::vector<panel_layout::PanelConfigProblem> problems;
    const panel_layout::PanelConfig config = panel_layout::read_panel_config(PANEL_DEFAULT_CONFIG, problems);
    size_t gauges = 0;
    for (const panel_layout::PanelWindow& window : config.windows) gauges += window.gauges.size();

    const ScratchFolder scratch;
    const StartedIn started(scratch.path());
    // Its verdict on the frame it runs is not looked at here (a gauge slow to start on a busy
    // machine is a fault to the soak); its first line says which panel it brought up.
    const RunnerResult result = run_program(PANEL_SOAK, {"1", "--draw-every", "0"});
    // rfind(expected, 0) == 0: standard output must begin with this summary, and the status is
    // deliberately left unchecked.
    const std::string expected = "soak: " + std::to_string(gauges) + " gauges in " +
                                 std::to_string(config.windows.size()) + " windows";
    EXPECT_EQ(result.out.rfind(expected, 0), 0u) << result.out << result.err;
}

// Placing a gauge from the autoflight module while started in an empty folder must succeed with
// nothing on standard error, so the runner found its modules from its own location.
TEST(StartedElsewhere, TheRunnerFindsItsModules) {
    const ScratchFolder scratch;
    const StartedIn started(scratch.path());
    scratch.write("place.scn", "place ap autoflight autopilot\nframes 1\n");
    const RunnerResult result = run_program(PANEL_RUNNER, {"--bare", "place.scn"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace runner_test
