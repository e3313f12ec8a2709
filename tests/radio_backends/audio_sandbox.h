// A scratch folder for the GStreamer back-end tests, entered as the current directory during
// the test: the songs and click waves they make, and the raw files the sinks write what they
// played to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "panel_abi/resources.h"
#include "scratch_folder.h"
#include "sound_files.h"

class AudioSandbox : public test_support::ScratchFolder {
public:
    AudioSandbox() : ScratchFolder(Entered::yes) {}
    ~AudioSandbox();  // closes the raw files before the folder goes

    // A GStreamer sink description writing what arrives, as 16-bit mono samples at 22050 per
    // second, in real time, to the end of the raw file of that name (through a descriptor
    // opened for appending: a file sink would empty its file when a song is started again).
    std::string sink_into(const std::string& raw_name);
    std::vector<int16_t> samples_of(const std::string& raw_name) const;

private:
    std::vector<int> raw_files_;
};

// A resource directory holding raw-data resources, to stand for the player's module.
struct RawResources {
    std::vector<std::string> names;
    std::vector<tune::Bytes> data;
    std::vector<panel_abi::ResourceEntry> entries;
    panel_abi::ResourceDirectory directory{};

    void add(const std::string& name, const tune::Bytes& bytes);
    void* instance();  // the directory, once every resource is added
};

// A song of one tone: `lead_in` seconds of silence, then `seconds` of a 441 Hz sine of the
// given peak, 16-bit mono at 22050 samples per second.
tune::Bytes tone_song(double lead_in, double seconds, int peak);

// The largest magnitude among the samples [first, last).
int peak_of(const std::vector<int16_t>& samples, size_t first, size_t last);

// How many times the samples go from at least `quiet` samples of silence to sound.
int sound_onsets(const std::vector<int16_t>& samples, size_t quiet);

// Calls media_poll every 10 ms for that long.
void poll_for(double seconds);
