/*
 * Helpers for the GStreamer back-end tests. The sandbox opens a raw file for appending, hands its
 * descriptor number to an fdsink pipeline description, and later reads that file back as 16-bit
 * samples. RawResources builds a panel resource directory over names and bytes it holds. The free
 * functions make a tone song, measure peaks and sound onsets in samples that have been read back,
 * and call media_poll for a span of time. The descriptors stay open until the sandbox is
 * destroyed, so a file can be read back while its pipeline is gone and written again when a song
 * restarts.
 */
#include "audio_sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

#include "radio_backends/player_audio.h"


// The destructor body runs before the ScratchFolder base destructor, so every descriptor is closed
// before the folder is removed.
AudioSandbox::~AudioSandbox() {
    for (int fd : raw_files_) close(fd);
}

std::string AudioSandbox::sink_into(const std::string& raw_name) {
    // O_APPEND sends each write to the end of the file. O_CLOEXEC keeps the descriptor out of any
    // child process.
    const int fd = open(path(raw_name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) ADD_FAILURE() << "cannot open " << path(raw_name);
    raw_files_.push_back(fd);
    // The caps turn whatever arrives into the layout samples_of decodes. sync=true paces the sink
    // by the clock, so the number of samples follows the time played.
    return "audioconvert ! audioresample ! audio/x-raw,format=S16LE,channels=1,rate=22050 ! "
           "fdsink sync=true fd=" + std::to_string(fd);
}

std::vector<int16_t> AudioSandbox::samples_of(const std::string& raw_name) const {
    std::ifstream in(path(raw_name), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Two bytes make one sample; a trailing odd byte is dropped.
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
    return samples;
}

void RawResources::add(const std::string& name, const tune::Bytes& bytes) {
    names.push_back(name);
    data.push_back(bytes);
}

void* RawResources::instance() {
    // The entries point into names and data, so the directory is rebuilt on each call; call this
    // again after any later add.
    entries.clear();
    for (size_t i = 0; i < names.size(); ++i)
        entries.push_back({0, names[i].c_str(), panel_abi::kResourceRawData, data[i].data(),
                           uint32_t(data[i].size())});
    directory = {uint32_t(entries.size()), entries.data()};
    return &directory;
}

tune::Bytes tone_song(double lead_in, double seconds, int peak) {
    constexpr int kRate = 22050;
    // The lead-in is truncated to whole samples: 0.05 s gives 1102 zero samples.
    std::vector<int16_t> samples(size_t(lead_in * kRate), 0);
    const size_t tone = size_t(seconds * kRate);
    for (size_t i = 0; i < tone; ++i)
        samples.push_back(int16_t(std::lround(peak * std::sin(2 * M_PI * 441.0 * i / kRate))));
    return tune::wave_file(samples, kRate, 1);
}

int peak_of(const std::vector<int16_t>& samples, size_t first, size_t last) {
    int peak = 0;
    // The range is clipped to the vector, so an empty or out-of-range span gives 0.
    for (size_t i = first; i < last && i < samples.size(); ++i) peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

int sound_onsets(const std::vector<int16_t>& samples, size_t quiet) {
    int onsets = 0;
    size_t silent_run = 0;
    for (int16_t sample : samples) {
        // Magnitudes up to 2 count as silence, which allows for dither from the conversions.
        if (std::abs(int(sample)) <= 2) {
            ++silent_run;
        } else {
            // A sound counts only after a long enough silent run. For example, with quiet 882 a
            // 1102-sample lead-in counts, and a file that starts with sound does not.
            if (silent_run >= quiet) ++onsets;
            silent_run = 0;
        }
    }
    return onsets;
}

void poll_for(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // The loop ends on time, not on a count, so the number of polls depends on how long each
        // one takes.
        media_poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
