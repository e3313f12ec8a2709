/*
 * Reads the tune text format and turns note names and lengths into MIDI keys, frequencies and
 * seconds. parse_tune resets the tune and strips comments line by line. It then reads words:
 * "tempo" and "program" take the next word as a number, and every other word must be NOTE:BEATS,
 * with the name checked by key_of.
 */
#include "tune.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace tune {

int key_of(const std::string& name) {
    // Semitones above C for the letters A to G, indexed from 'A'.
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int key = kSteps[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#') { ++key; ++at; }
    else if (name[at] == 'b') { --key; ++at; }
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return -1;
    // Octave 4 starts at key 60, so C4 is 0 + 12 * 5 = 60 and A4 is 9 + 60 = 69.
    key += 12 * (name[at] - '0' + 1);
    return key >= 0 && key <= 127 ? key : -1;
}

// Key 69 gives 440 Hz, and each 12 keys doubles it, so key 81 gives 880 Hz.
double frequency_of(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

double seconds_of(const Tune& tune) {
    double beats = 0;
    for (const Note& note : tune.notes) beats += note.beats;
    return beats * 60.0 / tune.tempo;
}

namespace {

bool number(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text must be consumed, so "1x" fails, and infinities or NaN are refused.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

}  // namespace

bool parse_tune(const std::string& text, Tune& tune, std::string& error) {
    tune = Tune{};
    std::istringstream lines(text);
    std::string line;
    for (int line_number = 1; std::getline(lines, line); ++line_number) {
        const size_t comment = line.find('#');
        // A '#' right after a note letter is a sharp, not a comment.
        size_t cut = std::string::npos;
        for (size_t i = comment; i != std::string::npos; i = line.find('#', i + 1)) {
            // Only a '#' at the line start or after a space or tab starts a comment. "F#4:1" keeps
            // its sharp, while "C5:1 # intro" loses the remark.
            if (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t') { cut = i; break; }
        }
        if (cut != std::string::npos) line.erase(cut);
        std::istringstream words(line);
        std::string word;
        auto fault = [&](const std::string& what) {
            error = "line " + std::to_string(line_number) + ": " + what;
            return false;
        };
        while (words >> word) {
            if (word == "tempo" || word == "program") {
                std::string value_text;
                double value = 0;
                if (!(words >> value_text) || !number(value_text, value))
                    return fault(word + " needs a number");
                if (word == "tempo") {
                    if (value < 20 || value > 400) return fault("tempo must be 20 to 400");
                    tune.tempo = value;
                } else {
                    // A program must be a whole number. A later tempo or program word overwrites
                    // an earlier one.
                    if (value < 0 || value > 127 || value != std::floor(value))
                        return fault("program must be 0 to 127");
                    tune.program = int(value);
                }
                continue;
            }
            const size_t colon = word.find(':');
            if (colon == std::string::npos) return fault("expected NOTE:BEATS, got \"" + word + "\"");
            const std::string name = word.substr(0, colon);
            double beats = 0;
            if (!number(word.substr(colon + 1), beats) || beats <= 0 || beats > 64)
                return fault("bad length in \"" + word + "\"");
            // "R" is a rest with key -1. Every length must lie above 0 and at most 64.
            const int key = name == "R" ? -1 : key_of(name);
            if (name != "R" && key < 0) return fault("bad note name \"" + name + "\"");
            tune.notes.push_back({key, beats});
        }
    }
    if (tune.notes.empty()) {
        error = "no notes";
        return false;
    }
    return true;
}

}  // namespace tune
