// The chime for real: altpreselector of this build loads "Sound\dingdong.wav" from the folder
// the panel runs from and plays it through our FSSound on GStreamer. Played into a wave file
// sink, a requested chime arrives whole; with no audio device, or no chime to load, the panel
// runs on in silence.
#include <fssound/fssound.h>
#include <sys/stat.h>

#include "preselector_spots.h"
#include "sound_test_support.h"

namespace autoflight_test {
namespace {

using sound_test::CaptureTo;
using sound_test::ScopedVariable;
using sound_test::WorkingDirectory;

constexpr Gauge kAltPreselector{"autoflight", "altpreselector", kPreselectorSpots};

// Every sound started has played out before the next test.
class Chime : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(fssound_wait_quiet(20000), 1); }

    // The aircraft 3000 ft below its target with ALR armed: the first frame requests a chime,
    // the second plays it.
    static void request_one_chime(GaugeBench& bench) {
        bench.set(token::kAltitude, 5000);
        bench.set(token::kAltitudeTarget, 8000);
        ASSERT_NE(bench.place(kAltPreselector), kNoInstance) << bench.error();
        bench.click("DTA");
        bench.click("ALR");
        bench.frames(2);
    }

    // A whole climb onto the target and a descent through a decision height of 0, with
    // readouts and knob checked on the way: the panel works whatever became of the chimes.
    static void fly_a_climb_and_a_descent(GaugeBench& bench) {
        request_one_chime(bench);
        for (double altitude : {6000.0, 7000.0, 7700.0, 8000.0}) {
            bench.set(token::kAltitude, altitude);
            bench.frames(3);
        }
        bench.click("DH");
        for (double altitude : {100.0, 40.0, -60.0}) {
            bench.set(token::kAltitude, altitude);
            bench.frames(3);
        }
        bench.click("VS");
        bench.click("knob right");
        EXPECT_EQ(bench.take_events().back(), (Sent{event::kVerticalSpeedTargetUp, 0}));
        bench.set(token::kVerticalSpeedTarget, 700);
        bench.frame();
        EXPECT_EQ(bench.element({.name = "vertical-speed readout", .kind = panel_abi::kTextString, .x = 124}).text,
                  "+7");
    }
};

TEST_F(Chime, ARequestedChimeArrivesWholeInTheSink) {
    WorkingDirectory panel_folder(sound_test::kPanelFolder);
    const std::string captured = sound_test::fresh_path("chime.wav");
    CaptureTo sink(captured);
    {
        GaugeBench bench;
        request_one_chime(bench);
        ASSERT_EQ(fssound_wait_quiet(20000), 1);
    }
    const sound_core::WaveSound chime = sound_test::read_wave(sound_test::kChime);
    const sound_core::WaveSound arrived = sound_test::read_wave(captured);
    EXPECT_EQ(arrived.rate, chime.rate);
    EXPECT_EQ(arrived.frames(), chime.frames());
    EXPECT_TRUE(arrived.samples == chime.samples) << "the samples changed on the way";
    EXPECT_GT(sound_test::tone_level(arrived, 660, 0.02, 0.4), 0.1) << "no ding";
    EXPECT_GT(sound_test::tone_level(arrived, 550, 0.45, 0.8), 0.1) << "no dong";
}

TEST_F(Chime, WithNoAudioDeviceThePanelRunsOnSilently) {
    WorkingDirectory panel_folder(sound_test::kPanelFolder);
    ScopedVariable no_device("PANEL_AUDIO_SINK", "alsasink device=panel_test_no_such_pcm");
    sound_test::StandardErrorCapture errors;
    GaugeBench bench;
    fly_a_climb_and_a_descent(bench);
    EXPECT_EQ(errors.text(), "");
}

TEST_F(Chime, WithNoChimeToLoadThePanelRunsOnSilently) {
    const std::string folder = sound_test::fresh_path("panel_without_sounds");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    WorkingDirectory elsewhere(folder);
    const std::string captured = sound_test::fresh_path("nothing.wav");
    CaptureTo sink(captured);
    sound_test::StandardErrorCapture errors;
    {
        GaugeBench bench;
        fly_a_climb_and_a_descent(bench);
        ASSERT_EQ(fssound_wait_quiet(20000), 1);
    }
    EXPECT_FALSE(sound_test::file_exists(captured)) << "something played";
    EXPECT_EQ(errors.text(), "");
}

}  // namespace
}  // namespace autoflight_test
