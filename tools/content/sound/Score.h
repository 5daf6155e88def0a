// A sound effect or a piece of music as notes for the synthesiser. docs/content.md describes the notation.
#pragma once

#include "tools/content/Text.h"

namespace content {

/// Sine partials and filtered noise under one envelope. Times are in seconds, intervals in semitones.
struct Instrument {
    /// The loudness of each partial, and its multiple of the note's frequency (by default 1, 2, 3...).
    std::vector<double> levels;
    std::vector<double> ratios;
    /// The loudness of noise in a band around the note, and how narrow that band is.
    double noise = 0;
    double resonance = 1;
    double attack = 0.004;
    /// The time in which a held note fades to about a third; 0 sustains it.
    double decay = 0;
    /// How much faster each higher partial fades.
    double damping = 0;
    double release = 0.05;
    /// The note starts this far off its pitch and closes in over `glide`.
    double sweep = 0;
    double glide = 0.05;
    double vibrato = 0;
    /// The distance between the pitches of the left and the right channel.
    double chorus = 0;
};

struct Note {
    Instrument instrument;
    double start = 0;
    double length = 0;
    double frequency = 0;
    double gain = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

struct Score {
    /// The file's name; its extension chooses the format.
    std::string name;
    std::string origin;
    /// The lines it was read from, with its file's instruments and phrases.
    std::string source;
    std::vector<Note> notes;
    double tempo = 60;
    /// The number of beats after which it starts again; 0 for a sound that plays once.
    double loop = 0;
    double reverb = 0.1;
    /// The peak that it is brought to.
    double level = 0.8;
};

std::vector<Score> readScores(const std::vector<SourceLine>& lines, Problems& problems);

}  // namespace content
