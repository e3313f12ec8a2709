// The player in the headless scenario runner: a song that is not installed is reported on
// standard error, one line each, and the run goes on to its end.
#include <cstdlib>

#include "player_panel.h"
#include "runner_process.h"

namespace radio_test {
namespace {

class RunnerNotices : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* variable : {"RADIO_MEDIA_SINK", "RADIO_CLICK_SINK", "RADIO_CD_SINK"})
            setenv(variable, "fakesink", 1);
    }
    void TearDown() override {
        for (const char* variable : {"RADIO_MEDIA_SINK", "RADIO_CLICK_SINK", "RADIO_CD_SINK"})
            unsetenv(variable);
    }
    ScratchFolder folder_{ScratchFolder::Entered::yes};  // the runner's current directory: songs 1 and 4 only
};

TEST_F(RunnerNotices, MissingSongsAreReportedOnStandardErrorWithoutStoppingTheRun) {
    folder_.write("Sound/song1.wav", tone_song(0.0, 0.2, 1000));
    folder_.write("Sound/song4.wav", tone_song(0.0, 0.2, 1000));
    const runner_test::RunnerResult result = runner_test::run_runner(
        {"--bare", "-"}, "place r radio radiocd\nframes 1\nclick r 443 23\nframes 1\nshow r 3\n");
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> notices;
    for (const std::string& line : runner_test::lines_of(result.err))
        if (line.rfind("radiocd: ", 0) == 0) notices.push_back(line);
    EXPECT_EQ(notices, (std::vector<std::string>{
                           "radiocd: song0 not installed", "radiocd: song2 not installed",
                           "radiocd: song3 not installed", "radiocd: song5 not installed"}));
    EXPECT_NE(result.out.find(R"("depth":3,"kind":"icon","case":0,"hidden":false)"), std::string::npos)
        << result.out;
}

}  // namespace
}  // namespace radio_test
