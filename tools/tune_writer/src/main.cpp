// tune_writer: makes the player's demo songs and its key click at build time.
//
//   tune_writer wav TUNE OUT.wav    the tune played, 16-bit mono at 22050 samples a second
//   tune_writer mid TUNE OUT.mid    the tune as a standard MIDI file
//   tune_writer click OUT.wav       the 184-byte key click wave
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "sound_files.h"
#include "tune.h"

namespace {

constexpr int kSongRate = 22050;

int usage() {
    std::fprintf(stderr,
                 "usage: tune_writer wav TUNE OUT.wav\n"
                 "       tune_writer mid TUNE OUT.mid\n"
                 "       tune_writer click OUT.wav\n");
    return 2;
}

bool read_tune(const std::string& path, tune::Tune& tune) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!tune::parse_tune(text.str(), tune, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool write_file(const std::string& path, const tune::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "%s: cannot write\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "click" && argc == 3) return write_file(argv[2], tune::click_wave()) ? 0 : 1;
    if ((command == "wav" || command == "mid") && argc == 4) {
        tune::Tune tune;
        if (!read_tune(argv[2], tune)) return 1;
        const tune::Bytes bytes = command == "wav"
                                      ? tune::wave_file(tune::render(tune, kSongRate), kSongRate, 1)
                                      : tune::midi_file(tune);
        return write_file(argv[3], bytes) ? 0 : 1;
    }
    return usage();
}
