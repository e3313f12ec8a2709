// The switch panel's hold on GaugeSound: a stand-in library of that name, found as the real
// one is (libGaugeSound.so in the bin folder beside the modules folder), writes down when it
// is loaded, unloaded and called. A second copy of the module has no library beside it.
#include <dlfcn.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "switch_panel_bench.h"

namespace switches_test {
namespace {

using Log = std::vector<std::string>;

bool library_loaded(const char* path) {
    void* library = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) return false;
    dlclose(library);
    return true;
}

class GaugeSoundHeld : public ::testing::Test {
protected:
    void SetUp() override {
        log_file_ = ::testing::TempDir() + "gaugesound_double_" + std::to_string(getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
        std::remove(log_file_.c_str());
        setenv("GAUGESOUND_DOUBLE_LOG", log_file_.c_str(), 1);
        ASSERT_FALSE(library_loaded(GAUGESOUND_DOUBLE));
    }
    void TearDown() override {
        unsetenv("GAUGESOUND_DOUBLE_LOG");
        std::remove(log_file_.c_str());
    }

    Log log() const {
        Log lines;
        std::ifstream in(log_file_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Something other than the gauge takes the library away: the reference this test takes
    // and the one the gauge holds are both given back.
    static void unload_from_outside() {
        void* library = dlopen(GAUGESOUND_DOUBLE, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(library, nullptr);
        dlclose(library);
        dlclose(library);
    }

private:
    std::string log_file_;
};

TEST_F(GaugeSoundHeld, LoadedBeforeTheFirstFrame) {
    SwitchPanelBench bench(SWITCHES_WITH_GAUGE_SOUND);
    ASSERT_TRUE(bench.placed()) << bench.error();
    EXPECT_EQ(log(), (Log{"load"}));
    EXPECT_TRUE(library_loaded(GAUGESOUND_DOUBLE));
}

TEST_F(GaugeSoundHeld, KeptLoadedFrameAfterFrameWithoutLoadingAgain) {
    SwitchPanelBench bench(SWITCHES_WITH_GAUGE_SOUND);
    ASSERT_TRUE(bench.placed()) << bench.error();
    for (int i = 0; i < 20; ++i) bench.frame();
    EXPECT_EQ(log(), (Log{"load"}));
    EXPECT_TRUE(library_loaded(GAUGESOUND_DOUBLE));
}

TEST_F(GaugeSoundHeld, LoadedAgainAtTheNextFrameAfterSomethingUnloadedIt) {
    SwitchPanelBench bench(SWITCHES_WITH_GAUGE_SOUND);
    ASSERT_TRUE(bench.placed()) << bench.error();
    bench.frame();
    unload_from_outside();
    ASSERT_EQ(log(), (Log{"load", "unload"}));
    ASSERT_FALSE(library_loaded(GAUGESOUND_DOUBLE));

    bench.frame();
    EXPECT_EQ(log(), (Log{"load", "unload", "load"}));
    EXPECT_TRUE(library_loaded(GAUGESOUND_DOUBLE));

    // Held as before: the teardown stops the sounds once and releases the reloaded library.
    bench.remove();
    EXPECT_EQ(log(), (Log{"load", "unload", "load", "TerminateSounds", "unload"}));
}

TEST_F(GaugeSoundHeld, TeardownStopsItsSoundsOnceThenReleasesIt) {
    SwitchPanelBench bench(SWITCHES_WITH_GAUGE_SOUND);
    ASSERT_TRUE(bench.placed()) << bench.error();
    for (int i = 0; i < 5; ++i) bench.frame();
    bench.click(kSwitches[0].x, kSwitches[0].y);
    bench.remove();
    // The panel plays nothing: GaugePlaySound and GaugeStopSound are never called.
    EXPECT_EQ(log(), (Log{"load", "TerminateSounds", "unload"}));
    EXPECT_FALSE(library_loaded(GAUGESOUND_DOUBLE));
}

// Both placed panels share the module's one hold on the library.
TEST_F(GaugeSoundHeld, APanelPlacedTwiceHoldsTheLibraryUntilTheLastGoes) {
    SwitchPanelBench first(SWITCHES_WITH_GAUGE_SOUND);
    ASSERT_TRUE(first.placed()) << first.error();
    {
        SwitchPanelBench second(SWITCHES_WITH_GAUGE_SOUND);
        ASSERT_TRUE(second.placed()) << second.error();
        EXPECT_EQ(log(), (Log{"load"}));
        second.frame();
        second.remove();
        EXPECT_EQ(log(), (Log{"load", "TerminateSounds", "unload"}));
    }
    // The one still placed takes the library back at its next frame, and lets it go at its
    // own teardown.
    first.frame();
    EXPECT_TRUE(library_loaded(GAUGESOUND_DOUBLE));
    first.remove();
    EXPECT_EQ(log(), (Log{"load", "TerminateSounds", "unload", "load", "TerminateSounds", "unload"}));
    EXPECT_FALSE(library_loaded(GAUGESOUND_DOUBLE));
}

// Without GaugeSound the panel draws, its switches send their events, the teardown skips the
// call it cannot make, and nothing is printed.
TEST(GaugeSoundAbsent, ThePanelWorksAndSaysNothing) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Events sent;
    std::vector<panel_host::ElementState> elements;
    {
        SwitchPanelBench bench(SWITCHES_WITHOUT_GAUGE_SOUND);
        ASSERT_TRUE(bench.placed()) << bench.error();
        bench.set(token::kFuelPumpSwitch, 1.0);
        for (int i = 0; i < 3; ++i) bench.frame();
        for (const Switch& panel_switch : kSwitches) bench.click(panel_switch.x, panel_switch.y);
        sent = bench.take_events();
        elements = bench.elements();
        bench.remove();
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    Events expected;
    for (const Switch& panel_switch : kSwitches) expected.push_back({panel_switch.key_event, 0});
    EXPECT_EQ(sent, expected);
    ASSERT_EQ(elements.size(), 6u);
    for (const auto& element : elements) EXPECT_TRUE(element.drawn);
    EXPECT_EQ(elements[kSwitches[4].element].icon_case, 1);
}

}  // namespace
}  // namespace switches_test
