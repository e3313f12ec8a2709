// A tune: one melody line written as a note table, read from a small text format.
//
//   # a comment runs to the end of its line
//   tempo 120          beats per minute
//   program 0          General MIDI instrument of the .mid form (0 = piano)
//   C5:1 E5:0.5 R:0.5  notes: a name (C D E F G A B, # or b, octave 0-8) or R for a rest,
//                      and a length in beats
#pragma once

#include <string>
#include <vector>

namespace tune {

struct Note {
    int key;       // MIDI key number (60 = C4), or -1 for a rest
    double beats;  // length
};

struct Tune {
    double tempo = 120;  // beats per minute
    int program = 0;
    std::vector<Note> notes;
};

// Reads a tune; false with a message "line N: ..." on a fault.
bool parse_tune(const std::string& text, Tune& tune, std::string& error);

// The MIDI key of a note name such as "C4", "F#3" or "Bb5"; -1 if it is none.
int key_of(const std::string& name);

double frequency_of(int key);  // equal temperament, A4 = 440 Hz

double seconds_of(const Tune& tune);

}  // namespace tune
