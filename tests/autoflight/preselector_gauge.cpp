/*
 * Holds the shared helpers of PreselectorTest. SetUp opens the sound library named by
 * FSSOUND_DOUBLE and looks up its script and call-log functions, which every later sound helper
 * goes through, and TearDown closes the library. Sound calls are read as lines of that log, with
 * an offset kept so that each take returns only the calls since the last one; take_chimes and fly
 * count the play lines. lit and the readout getters find an instance's elements by kind and by
 * picture or x position.
 */
#include "preselector_gauge.h"

#include <dlfcn.h>

#include <sstream>

namespace autoflight_test {

namespace {

// The annunciations, named by their picture, in the window's order.
struct Annunciation {
    // Picture id used to find the icon element.
    const char* name;
    int32_t picture;
};
// lit() joins names in this order, so expected strings such as "ALT SEL ALR DH" must follow it.
constexpr Annunciation kAnnunciations[] = {
    {"ENT", 5123}, {"ALT", 5133}, {"BARO", 5130}, {"SEL", 5126},
    {"ALR", 5129}, {"DH", 5136},  {"VS", 5139},
};

// The readouts are the texts of the window, the altitude left of the vertical speed.
constexpr int kAltitudeReadoutX = 74;
// The two text elements differ only in x, so x selects the readout.
constexpr int kVerticalSpeedReadoutX = 124;

}  // namespace

void PreselectorTest::SetUp() {
    // RTLD_NOW resolves every symbol at open, so a library that cannot link fails here and not
    // mid-test.
    sound_library_ = dlopen(FSSOUND_DOUBLE, RTLD_NOW);
    ASSERT_NE(sound_library_, nullptr) << dlerror();
    script_ = reinterpret_cast<void (*)(const int*, int, const int*, int)>(
        dlsym(sound_library_, "fssound_double_script"));
    calls_ = reinterpret_cast<const char* (*)()>(dlsym(sound_library_, "fssound_double_calls"));
    ASSERT_NE(script_, nullptr);
    ASSERT_NE(calls_, nullptr);
    // Empty scripts make every load and play succeed and clear the log, with the handle starting
    // again at 41.
    script_sound({}, {});
}

void PreselectorTest::TearDown() {
    if (sound_library_ != nullptr) dlclose(sound_library_);
}

InstanceId PreselectorTest::place_gauge(const Gauge& gauge) {
    const InstanceId instance = place(gauge);
    EXPECT_NE(instance, kNoInstance) << gauge.name << ": " << error();
    return instance;
}

void PreselectorTest::click_all(InstanceId instance, const std::vector<const char*>& spots) {
    for (const char* spot : spots) click(instance, spot);
}

void PreselectorTest::script_sound(const std::vector<int>& loads, const std::vector<int>& plays) {
    script_(loads.data(), static_cast<int>(loads.size()), plays.data(),
            static_cast<int>(plays.size()));
    // The script has just emptied the log, so reading restarts at its start.
    calls_taken_ = 0;
}

std::vector<std::string> PreselectorTest::take_sound_calls() {
    const std::string all = calls_();
    // The log only grows between scripts, so the text after calls_taken_ is exactly the calls not
    // yet taken.
    std::istringstream fresh(all.substr(calls_taken_));
    calls_taken_ = all.size();
    std::vector<std::string> lines;
    for (std::string line; std::getline(fresh, line);) lines.push_back(line);
    return lines;
}

int PreselectorTest::take_chimes() {
    int plays = 0;
    for (const std::string& call : take_sound_calls())
        if (call.rfind("play ", 0) == 0) ++plays;
    return plays;
}

void PreselectorTest::fly(const std::vector<FlightStep>& steps) {
    for (const FlightStep& step : steps) {
        set(token::kAltitude, step.altitude);
        frames(step.frames);
        EXPECT_EQ(take_chimes(), step.chimes) << "at " << step.altitude << " ft";
    }
}

std::string PreselectorTest::lit(InstanceId instance) const {
    std::string names;
    for (const Annunciation& a : kAnnunciations) {
        const ElementState& state =
            element(instance, {.name = a.name, .kind = panel_abi::kIcon, .picture = a.picture});
        // An icon_case of 0 is taken as lit; any other case skips the name.
        if (state.icon_case != 0) continue;
        if (!names.empty()) names += ' ';
        names += a.name;
    }
    return names;
}

std::string PreselectorTest::altitude_text(InstanceId instance) const {
    return element(instance, {.name = "altitude readout",
                              .kind = panel_abi::kTextString,
                              .x = kAltitudeReadoutX})
        .text;
}

std::string PreselectorTest::vertical_speed_text(InstanceId instance) const {
    return element(instance, {.name = "vertical-speed readout",
                              .kind = panel_abi::kTextString,
                              .x = kVerticalSpeedReadoutX})
        .text;
}

}  // namespace autoflight_test
