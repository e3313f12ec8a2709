// The two programs' command lines as a user meets them: help asked for is help given, on
// standard output with status 0, and a scaled picture is a bigger picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runner_process.h"

namespace runner_test {
namespace {

struct HelpCase {
    const char* name;
    const char* program;
    std::vector<std::string> options;  // every option the help must explain
};

class ProgramHelp : public testing::TestWithParam<HelpCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramHelp,
    testing::Values(HelpCase{"runner", PANEL_RUNNER, {"SCRIPT", "--bare", "--modules", "--sound-root", "--help"}},
                    HelpCase{"window", PANEL_WINDOW,
                             {"--panel", "--modules", "--sound-root", "--png", "--frames", "--scale", "--help"}}),
    [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

TEST(ProgramMistake, StillGoesToStandardErrorWithStatusTwo) {
    for (const char* program : {PANEL_RUNNER, PANEL_WINDOW}) {
        const RunnerResult result = run_program(program, {"--no-such-option"});
        EXPECT_EQ(result.status, 2) << program;
        EXPECT_EQ(result.out, "") << program;
        EXPECT_EQ(result.err.rfind("usage: ", 0), 0u) << program << ": " << result.err;
    }
}

TEST(WindowPanelFile, ThatCannotBeOpenedIsAnError) {
    const ScratchDir scratch;
    const RunnerResult result = run_program(
        PANEL_WINDOW, {"--panel", scratch.path() + "/missing.cfg", "--png", scratch.path() + "/p.png"});
    EXPECT_NE(result.status, 0);
    EXPECT_EQ(result.err, scratch.path() + "/missing.cfg: cannot open: No such file or directory\n");
    EXPECT_EQ(result.out, "");
}

// Width and height from a PNG file's header.
std::pair<uint32_t, uint32_t> png_size(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return {word(16), word(20)};
}

TEST(WindowPicture, IsScaledLikeTheWindow) {
    const ScratchDir scratch;
    const std::string panel = scratch.write("panel.cfg",
                                            "[Window00]\nsize_mm=500,119\nwindow_pos=0,0\nvisible=1\n"
                                            "gauge00=autoflight!autopilot, 0, 0\n");
    const std::string plain = scratch.path() + "/plain.png";
    const std::string scaled = scratch.path() + "/scaled.png";
    const std::vector<std::string> common = {"--panel", panel, "--modules", module_dir(), "--frames", "2"};
    std::vector<std::string> once = common;
    once.insert(once.end(), {"--png", plain});
    std::vector<std::string> thrice = common;
    thrice.insert(thrice.end(), {"--png", scaled, "--scale", "3"});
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
    explicit StartedIn(const std::string& folder) : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~StartedIn() { std::filesystem::current_path(before_); }
    StartedIn(const StartedIn&) = delete;
    StartedIn& operator=(const StartedIn&) = delete;

private:
    std::filesystem::path before_;
};

int songs_missing(const std::string& errors) {
    int missing = 0;
    for (const std::string& line : lines_of(errors))
        if (line.find("radiocd: song") == 0 && line.find(" not installed") != std::string::npos) ++missing;
    return missing;
}

constexpr const char* kPlayerScript = "place r radio radiocd\nframes 1\nsnapshot r player.png\n";

struct SoundRootCase {
    const char* name;
    const char* program;
};

class SoundRoot : public testing::TestWithParam<SoundRootCase> {
protected:
    // The program, started in `scratch`, with the player placed: in a panel of its own for
    // the window, by a script for the runner.
    RunnerResult run(const ScratchDir& scratch, std::vector<std::string> options) const {
        const StartedIn started(scratch.path());
        if (std::string(GetParam().program) == PANEL_RUNNER) {
            scratch.write("player.scn", kPlayerScript);
            options.push_back("player.scn");
        } else {
            scratch.write("panel.cfg", "[Window00]\nsize_mm=476,147\nwindow_pos=0,0\nvisible=1\n"
                                       "gauge00=radio!radiocd, 0, 0\n");
            for (const char* option : {"--panel", "panel.cfg", "--png", "player.png", "--frames", "1"})
                options.push_back(option);
        }
        options.insert(options.begin(), {"--modules", module_dir()});
        return run_program(GetParam().program, options);
    }
};

TEST_P(SoundRoot, ByDefaultTheProgramsFolderWhenTheWorkingDirectoryHasNoSounds) {
    const ScratchDir scratch;
    const RunnerResult result = run(scratch, {});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(songs_missing(result.err), 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(scratch.path() + "/player.png")) << "written where it started";
}

TEST_P(SoundRoot, ByDefaultTheWorkingDirectoryWhenItHasSounds) {
    const ScratchDir scratch;
    std::filesystem::create_directory(scratch.path() + "/Sound");
    const RunnerResult result = run(scratch, {});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(songs_missing(result.err), 6) << result.err;
}

TEST_P(SoundRoot, AGivenFolderIsWhereTheSoundsAreLookedFor) {
    const ScratchDir scratch;
    const ScratchDir root;
    const RunnerResult result = run(scratch, {"--sound-root", root.path()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(songs_missing(result.err), 6) << result.err;
    EXPECT_NE(result.err.find("--sound-root " + root.path() + ": no Sound folder there"), std::string::npos)
        << result.err;
    EXPECT_TRUE(std::filesystem::exists(scratch.path() + "/player.png")) << "written where it started";
}

TEST_P(SoundRoot, AFolderThatDoesNotExistIsAnError) {
    const ScratchDir scratch;
    const RunnerResult result = run(scratch, {"--sound-root", scratch.path() + "/missing"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "--sound-root " + scratch.path() + "/missing: no such folder\n");
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(Programs, SoundRoot,
                         testing::Values(SoundRootCase{"runner", PANEL_RUNNER}, SoundRootCase{"window", PANEL_WINDOW}),
                         [](const testing::TestParamInfo<SoundRootCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace runner_test
