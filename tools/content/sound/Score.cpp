/*
 * Parses the lines of a score file into scores whose notes have absolute times in seconds and
 * frequencies in hertz. `ScoreReader` goes through the lines once, in order: instruments and
 * phrases are remembered, a sound line opens a score, and lines that begin with an instrument's
 * name add notes to the latest score. A name must therefore be defined above the line that uses
 * it. Mistakes are collected with the line's origin, and reading continues.
 */
#include "tools/content/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace content {
namespace {

using Words = std::vector<std::string>;

/// How one line of notes is played. Times are in beats.
struct Track {
    // Moves on with each chord, so it is the place of the next one while the track is played.
    double at = 0;
    double gain = 1;
    double pan = 0;
    double transpose = 0;
    double repeat = 1;
    /// Breaks each chord up: the chord notes to play in turn, one every `step`; -1 is a rest.
    std::vector<double> pattern;
    double step = 1;
};

struct Chord {
    /// Empty for a rest.
    std::vector<double> keys;
    double beats = 1;
};

/// The MIDI key of a name such as "C4", "F#3" or "Bb5".
std::optional<double> keyOf(std::string_view name) {
    // A letter's position is its distance from C in semitones, with spaces for the black keys: D
    // is 2, F is 5 and B is 11.
    constexpr std::string_view kScale = "C D EF G A B";
    if (name.size() < 2 || kScale.find(name[0]) == kScale.npos) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = parseNumber(name.substr(accidental == 0 ? 1 : 2));
    if (!octave) return std::nullopt;
    // "C4" gives (4 + 1) * 12 + 0 = 60, "F#3" gives 48 + 5 + 1 = 54 and "Bb5" gives 72 + 11 - 1 =
    // 82.
    return (*octave + 1) * 12 + static_cast<double>(kScale.find(name[0])) + accidental;
}

class ScoreReader {
public:
    explicit ScoreReader(Problems& problems) : m_problems(problems) {}

    std::vector<Score> read(const std::vector<SourceLine>& lines) {
        for (const SourceLine& line : lines) {
            // Set before the line is read, because `fail` puts it in front of its messages.
            m_origin = line.origin;
            readLine(line.text);
        }
        return std::move(m_scores);
    }

private:
    using Numbers = std::map<std::string, double*>;
    using Lists = std::map<std::string, std::vector<double>*>;

    void readLine(const std::string& line) {
        Words head = words(line);
        // Only a colon standing alone as a word divides settings from notes; the one in "C4:2"
        // belongs to the note. Without it there are no notes.
        const auto colon = std::ranges::find(head, ":");
        const Words notes(colon == head.end() ? colon : colon + 1, head.end());
        head.erase(colon, head.end());
        const std::string kind = head.empty() ? "" : head.front();
        const bool isNamed = head.size() > 1;
        if (isNamed && (kind == "instrument" || kind == "phrase")) {
            // Definitions pile up, and each sound line copies those seen so far into its source,
            // whether it uses them or not.
            m_definitions += line + '\n';
            // A phrase is stored as finished chords, so it may contain phrases defined before it.
            if (kind == "phrase") m_phrases[head[1]] = chordsOf(notes);
            if (kind == "instrument") readInstrument(head);
        } else if (isNamed && kind == "sound") {
            Score& score = m_scores.emplace_back(Score{head[1], m_origin, m_definitions + line});
            readSettings(
                head,
                {{"tempo", &score.tempo}, {"loop", &score.loop}, {"reverb", &score.reverb}, {"level", &score.level}},
                {});
        } else if (m_instruments.contains(kind) && !m_scores.empty()) {
            // Track lines join the source too, so that it changes whenever the notes do.
            m_scores.back().source += '\n' + line;
            readTrack(head, chordsOf(notes));
        } else {
            fail("expected an instrument, a phrase, a sound or one of its tracks");
        }
    }

    void readInstrument(const Words& head) {
        // A repeated name continues the same instrument: numbers are replaced and list entries are
        // appended. Ratios left out are filled up by position, so three levels with the single
        // ratio 1 get 1, 2 and 3.
        Instrument& made = m_instruments[head[1]];
        readSettings(head,
                     {{"noise", &made.noise},
                      {"resonance", &made.resonance},
                      {"attack", &made.attack},
                      {"decay", &made.decay},
                      {"damping", &made.damping},
                      {"release", &made.release},
                      {"sweep", &made.sweep},
                      {"glide", &made.glide},
                      {"vibrato", &made.vibrato},
                      {"chorus", &made.chorus}},
                     {{"levels", &made.levels}, {"ratios", &made.ratios}});
        while (made.ratios.size() < made.levels.size()) made.ratios.push_back(made.ratios.size() + 1.0);
    }

    void readTrack(const Words& head, const std::vector<Chord>& chords) {
        Track track;
        readSettings(head,
                     {{"at", &track.at},
                      {"gain", &track.gain},
                      {"pan", &track.pan},
                      {"transpose", &track.transpose},
                      {"repeat", &track.repeat},
                      {"step", &track.step}},
                     {{"pattern", &track.pattern}});
        // A step of 0 would keep the loop in `play` from ending, and the length of a beat is
        // divided by the tempo.
        if (track.step <= 0 || m_scores.back().tempo <= 0) return fail("the step and the tempo must be above 0");
        // A fraction counts as a whole further round: 2.5 plays three times, and 0 plays nothing.
        for (int round = 0; round < track.repeat; ++round) {
            for (const Chord& chord : chords) {
                play(m_instruments[head.front()], track, chord);
                // Rests advance the time as well, although they add no notes.
                track.at += chord.beats;
            }
        }
    }

    void play(const Instrument& instrument, const Track& track, const Chord& chord) {
        Score& score = m_scores.back();
        const auto add = [&](double key, double offset, double beats) {
            const double beat = 60 / score.tempo;
            // Key 69 is the A at 440 Hz, and 12 keys double the frequency, so key 81 gives 880 Hz.
            const double frequency = 440 * std::exp2((key + track.transpose - 69) / 12);
            // The note takes a copy of the instrument, so later changes to the instrument do not
            // reach it.
            score.notes.push_back(
                {instrument, (track.at + offset) * beat, beats * beat, frequency, track.gain, track.pan});
        };
        // Without a pattern the keys sound together for the whole chord. A rest ends here too,
        // which also keeps the division below from meeting 0 keys.
        if (track.pattern.empty() || chord.keys.empty()) {
            for (double key : chord.keys) add(key, 0, chord.beats);
            return;
        }
        // The small margin stops rounding from adding a note at the chord's end. With 1 beat and a
        // step of 0.25, `count` runs from 0 to 3. The pattern starts anew with each chord.
        for (size_t count = 0; count * track.step < chord.beats - 1e-6; ++count) {
            const double place = track.pattern[count % track.pattern.size()];
            if (place < 0) continue;
            // Past the chord's top note it goes on an octave higher.
            const auto [octave, member] = std::div(static_cast<int>(place), static_cast<int>(chord.keys.size()));
            // With three keys, place 4 gives octave 1 and member 1: the second key, 12 semitones
            // up.
            add(chord.keys[member] + 12 * octave, count * track.step, track.step);
        }
    }

    /// A length holds until the next one is given.
    std::vector<Chord> chordsOf(const Words& notes) {
        std::vector<Chord> chords;
        double beats = 1;
        for (const std::string& word : notes) {
            // Phrases are looked up first, so one named like a note hides that note. Its chords
            // keep their own lengths and leave `beats` as it was.
            if (const auto phrase = m_phrases.find(word); phrase != m_phrases.end()) {
                chords.insert(chords.end(), phrase->second.begin(), phrase->second.end());
            } else if (word != "|") {
                const Words parts = split(word, ':');
                if (parts.size() > 1) beats = numberOf(parts[1]);
                // "C4+E4:2 G4" makes two chords of 2 beats each, as the second gives no length.
                chords.push_back({keysOf(parts[0]), beats});
            }
        }
        return chords;
    }

    std::vector<double> keysOf(const std::string& names) {
        std::vector<double> keys;
        if (names == "r") return keys;
        for (const std::string& name : split(names, '+')) {
            const auto key = keyOf(name);
            if (key) keys.push_back(*key);
            // An unknown name is reported and dropped, while the chord's other keys stay.
            if (!key) fail("'" + name + "' is neither a note nor a phrase");
        }
        return keys;
    }

    void readSettings(const Words& head, const Numbers& numbers, const Lists& lists) {
        for (const std::string& word : head) {
            const Words sides = split(word, '=');
            // Skips words that are not settings, such as the line's kind and name.
            if (sides.size() != 2) continue;
            if (numbers.contains(sides[0])) {
                *numbers.at(sides[0]) = numberOf(sides[1]);
            } else if (lists.contains(sides[0])) {
                for (const std::string& entry : split(sides[1], ',')) lists.at(sides[0])->push_back(numberOf(entry));
            } else {
                fail("there is no setting " + sides[0]);
            }
        }
    }

    double numberOf(const std::string& text) {
        const auto number = parseNumber(text);
        if (!number) fail("'" + text + "' is not a number");
        // After the report, 1 stands in for the number, so that further mistakes in the file are
        // found in the same run.
        return number.value_or(1);
    }

    void fail(const std::string& message) { m_problems.errors.push_back(m_origin + ": " + message); }

    Problems& m_problems;
    std::string m_origin;
    std::string m_definitions;
    std::map<std::string, Instrument> m_instruments;
    std::map<std::string, std::vector<Chord>> m_phrases;
    std::vector<Score> m_scores;
};

}  // namespace

std::vector<Score> readScores(const std::vector<SourceLine>& lines, Problems& problems) {
    // A new reader for each call keeps the instruments and phrases of one file out of the next.
    return ScoreReader(problems).read(lines);
}

}  // namespace content
