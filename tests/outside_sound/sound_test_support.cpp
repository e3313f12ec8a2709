/*
 * Implements the shared test helpers. Every fresh_path lives in one temporary folder per process,
 * which a global googletest environment removes after all tests. ScopedVariable, WorkingDirectory
 * and StandardErrorCapture change process-wide state and put it back when they end or, for
 * StandardErrorCapture, when text() is called. tone makes 16-bit mono sines at 22050 frames a
 * second. tone_level and peak_level measure samples over a time window that frame_range clips to
 * the sound, and both read little-endian 16-bit mono frames through sample_at.
 */
#include "sound_test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

namespace sound_test {

namespace {

// The files of one test program live in a folder of its own, removed when the program ends.
const std::string& test_folder() {
    // The folder is made once, on first use. The process id in its name keeps test programs
    // running at the same time apart, and the slash is added because TempDir may or may not end in
    // one.
    static const std::string folder = [] {
        std::string dir = ::testing::TempDir();
        if (!dir.empty() && dir.back() != '/') dir += '/';
        dir += "outside_sound_" + std::to_string(getpid());
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return folder;
}

class TestFolderRemoval : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(test_folder(), ignored);
    }
};

// Registering at static initialisation runs the removal after every test has finished; googletest
// owns the environment object, and the variable exists only for that side effect.
[[maybe_unused]] ::testing::Environment* const test_folder_removal =
    ::testing::AddGlobalTestEnvironment(new TestFolderRemoval);

}  // namespace

std::string fresh_path(const std::string& name) {
    // The counter prefix gives each call its own name even for the same `name` (for example
    // "3_low.wav" and then "4_low.wav"), and it is atomic so calls from several threads stay
    // distinct.
    static std::atomic<int> counter{0};
    return test_folder() + "/" + std::to_string(++counter) + "_" + name;
}

// The destructor needs had_value_ to tell an unset variable from an empty one, so that it unsets
// rather than leaving an empty value behind.
ScopedVariable::ScopedVariable(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    had_value_ = old != nullptr;
    if (had_value_) old_value_ = old;
    setenv(name, value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
    if (had_value_) {
        setenv(name_.c_str(), old_value_.c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

// The location is quoted so that a temporary path containing spaces stays one value when the
// description is parsed.
std::string wave_file_sink(const std::string& path, bool real_time) {
    // A real-time sink writes each piece as it plays, so that the file shows the progress.
    return "wavenc ! filesink location=\"" + path + "\"" +
           (real_time ? " sync=true buffer-mode=unbuffered" : "");
}

WorkingDirectory::WorkingDirectory(const std::string& path) {
    // getcwd with a null buffer allocates the string, which is freed once it is copied; "." stands
    // in if the call fails.
    char* old = getcwd(nullptr, 0);
    old_ = old != nullptr ? old : ".";
    std::free(old);
    EXPECT_EQ(chdir(path.c_str()), 0) << path;
}

WorkingDirectory::~WorkingDirectory() { EXPECT_EQ(chdir(old_.c_str()), 0); }

StandardErrorCapture::StandardErrorCapture() : path_(fresh_path("stderr.txt")) {
    // Flushing first sends text already buffered to the real standard error instead of the capture
    // file; dup keeps the original descriptor so that descriptor 2 can be pointed at the file and
    // later restored.
    std::fflush(stderr);
    saved_ = dup(2);
    const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, 2);
    close(file);
}

StandardErrorCapture::~StandardErrorCapture() { text(); }

// The restore runs once, because saved_ becomes -1, so a later text() or the destructor only
// rereads the file.
std::string StandardErrorCapture::text() {
    if (saved_ >= 0) {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::ifstream in(path_);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

sound_core::WaveSound read_wave(const std::string& path) {
    sound_core::WaveSound sound;
    EXPECT_TRUE(sound_core::read_wave_file(path, &sound)) << path;
    return sound;
}

bool file_exists(const std::string& path) { return file_size(path) >= 0; }

long file_size(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? static_cast<long>(status.st_size) : -1;
}

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

sound_core::WaveSound tone(double frequency, double seconds, double amplitude) {
    sound_core::WaveSound sound;
    sound.format = sound_core::SampleFormat::signed16;
    sound.channels = 1;
    sound.rate = 22050;
    sound.frame_bytes = 2;
    // The frame count is truncated, so 0.1 s gives 2205 frames and 0.25 s gives 5512.
    const int frames = static_cast<int>(seconds * sound.rate);
    for (int i = 0; i < frames; ++i) {
        const double value =
            amplitude * std::sin(2 * std::numbers::pi * frequency * i / sound.rate);
        // The default amplitude of 0.5 peaks at lround(16383.5) = 16384. The low byte is stored
        // first, matching sample_at.
        const auto sample = static_cast<int16_t>(std::lround(value * 32767));
        sound.samples.push_back(static_cast<uint8_t>(sample & 0xff));
        sound.samples.push_back(static_cast<uint8_t>((sample >> 8) & 0xff));
    }
    return sound;
}

namespace {

double sample_at(const sound_core::WaveSound& sound, size_t frame) {
    const auto low = sound.samples[frame * 2];
    const auto high = sound.samples[frame * 2 + 1];
    // Dividing by 32768 maps the most negative sample, -32768, to exactly -1.
    return static_cast<int16_t>(low | high << 8) / 32768.0;
}

// The frames between two times, within the sound.
std::pair<size_t, size_t> frame_range(const sound_core::WaveSound& sound, double from,
                                      double to) {
    auto at = [&sound](double seconds) {
        // Negative times clamp to frame 0, and times past the end clamp to frames(), so a window
        // beyond the sound comes out empty.
        const auto frame = static_cast<size_t>(std::max(0.0, seconds) * sound.rate);
        return std::min(frame, sound.frames());
    };
    return {at(from), at(to)};
}

}  // namespace

double tone_level(const sound_core::WaveSound& sound, double frequency, double from_seconds,
                  double to_seconds) {
    EXPECT_EQ(sound.format, sound_core::SampleFormat::signed16);
    EXPECT_EQ(sound.channels, 1);
    const auto [first, last] = frame_range(sound, from_seconds, to_seconds);
    // An empty or reversed window reports no tone rather than dividing by zero.
    if (last <= first) return 0;
    // Goertzel: the one bin of a discrete Fourier transform at this frequency.
    const double step = 2 * std::numbers::pi * frequency / sound.rate;
    const double coefficient = 2 * std::cos(step);
    double previous = 0, before = 0;
    for (size_t i = first; i < last; ++i) {
        const double current = sample_at(sound, i) + coefficient * previous - before;
        before = previous;
        previous = current;
    }
    // power is the squared magnitude of the bin, and max guards against rounding that makes it
    // slightly negative. Doubling its root and dividing by the frame count turns it into a sine
    // amplitude: tone(440, 0.25) measured at 440 Hz gives about 0.5.
    const double power =
        previous * previous + before * before - coefficient * previous * before;
    return 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(last - first);
}

double peak_level(const sound_core::WaveSound& sound, double from_seconds, double to_seconds) {
    const auto [first, last] = frame_range(sound, from_seconds, to_seconds);
    double peak = 0;
    // The peak is the largest absolute normalised sample, 0 for an empty window.
    for (size_t i = first; i < last; ++i) peak = std::max(peak, std::fabs(sample_at(sound, i)));
    return peak;
}

}  // namespace sound_test

// GLib allocates a block in its library constructor that lives as long as the process; the
// leak check of the AddressSanitizer build leaves alone what libraries allocate while they
// load, and nothing else. Seeing that needs whole allocation stacks, through libraries built
// without frame pointers.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dl_init\n"; }
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
