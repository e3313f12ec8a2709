// What the sound library tests share: where the build put the chime, the sink the libraries
// play into (PANEL_AUDIO_SINK), the waves that arrive there, and the standard error output
// they must leave silent.
#pragma once

#include <string>

#include "sound_core/wave_sound.h"

namespace sound_test {

// The chime the build made, and the folder the panel runs from (the chime is its
// Sound/dingdong.wav).
inline const std::string kChime = PANEL_SOUND_DIR "/dingdong.wav";
inline const std::string kPanelFolder = PANEL_SOUND_DIR "/..";

// A fresh path under the test's temporary folder; nothing exists there yet.
std::string fresh_path(const std::string& name);

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    bool had_value_;
    std::string old_value_;
};

// The sink description that writes what is played to a wave file; with real_time the file
// fills at the pace of a sound card instead of at once.
std::string wave_file_sink(const std::string& path, bool real_time = false);

// Plays into `path` (PANEL_AUDIO_SINK) for the life of the object.
class CaptureTo : public ScopedVariable {
public:
    explicit CaptureTo(const std::string& path, bool real_time = false)
        : ScopedVariable("PANEL_AUDIO_SINK", wave_file_sink(path, real_time)) {}
};

// Changes the working directory for the life of the object.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& path);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::string old_;
};

// Sends standard error to a file from construction until text() is called.
class StandardErrorCapture {
public:
    StandardErrorCapture();
    ~StandardErrorCapture();
    std::string text();  // what was written meanwhile; ends the capture
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

private:
    std::string path_;
    int saved_ = -1;
};

sound_core::WaveSound read_wave(const std::string& path);  // fails the test if unreadable
bool file_exists(const std::string& path);
long file_size(const std::string& path);  // -1 when there is no file
void write_bytes(const std::string& path, const std::string& bytes);

// A 16-bit mono sine at 22050 frames a second.
sound_core::WaveSound tone(double frequency, double seconds, double amplitude = 0.5);

// Amplitude (0 to 1 of full scale) of one frequency in 16-bit mono samples between two times.
double tone_level(const sound_core::WaveSound& sound, double frequency, double from_seconds,
                  double to_seconds);
// Largest absolute sample (0 to 1 of full scale) of 16-bit mono samples between two times.
double peak_level(const sound_core::WaveSound& sound, double from_seconds, double to_seconds);

}  // namespace sound_test
