/*
 * Renders the notes of a score by additive synthesis, with filtered noise, into two channels of
 * samples. Each channel is built alone: notes are summed into it, reverb is added, and a loop's
 * tail is folded back onto its start. Only then are both channels scaled by one common peak, and a
 * sound without a loop loses its silent end. The noise is seeded from each note's start, so the
 * same score gives the same samples again.
 */
#include "tools/content/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace content {
namespace {

using Channel = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
// Lies below half the sample rate of 44100, above which a partial would fold back as a false lower
// tone.
constexpr double kHighestPartial = 16000;
constexpr double kVibratoRate = 5.2;
constexpr double kVibratoOnset = 0.35;
constexpr double kReverbTail = 2.5;
constexpr float kSilence = 0.001F;
// Pitch is worked out once for this many samples.
constexpr size_t kPitchBlock = 16;

// Negative times count as 0, and 0.05 seconds are 2205 samples.
size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

// Takes whole turns, not radians: 0.25 reads entry 4096 of 16384, the peak. The remainder drops
// full turns, so the phase may grow, but it must not be negative.
double sine(double turns) {
    constexpr size_t kSteps = 1 << 14;
    static const Channel table = [] {
        Channel values(kSteps);
        for (size_t step = 0; step < kSteps; ++step) values[step] = static_cast<float>(std::sin(kTurn * step / kSteps));
        return values;
    }();
    return table[static_cast<size_t>(turns * kSteps) % kSteps];
}

/// A state-variable band-pass filter over white noise, about equally loud at every pitch.
class NoiseBand {
public:
    // The lower bound keeps the loss finite, at 10 or less.
    NoiseBand(double resonance, unsigned seed) : m_loss(1 / std::max(resonance, 0.1)), m_random(seed) {}

    void tune(double frequency) {
        // The tangent grows without limit towards half the sample rate, so the frequency is capped
        // first.
        m_tuning = std::tan(std::numbers::pi * std::min(frequency, kHighestPartial) / kSampleRate);
        m_gain = std::sqrt(m_loss / m_tuning);
    }

    double next() {
        const double white = 2.0 * m_random() / std::minstd_rand::max() - 1;
        const double band = (m_band + m_tuning * (white - m_low)) / (1 + m_tuning * (m_tuning + m_loss));
        // The two states carry the filter from sample to sample, and retuning leaves them alone,
        // so a gliding pitch does not restart the noise.
        m_band = 2 * band - m_band;
        m_low += 2 * m_tuning * band;
        return band * m_gain;
    }

private:
    double m_loss;
    std::minstd_rand m_random;
    double m_tuning = 0;
    double m_gain = 0;
    double m_band = 0;
    double m_low = 0;
};

double frequencyAt(const Note& note, double time, double side) {
    const Instrument& voice = note.instrument;
    // The sweep has shrunk to about 37% after `glide` seconds. A chorus of 0.2 puts the left
    // channel 0.1 semitones down and the right 0.1 up. The vibrato swells to its full depth over
    // the onset.
    const double bend = voice.sweep * std::exp(-time / voice.glide) + voice.chorus * side / 2 +
                        voice.vibrato * std::min(time / kVibratoOnset, 1.0) * sine(time * kVibratoRate);
    return note.frequency * std::exp2(bend / 12);
}

double envelopeAt(const Note& note, double time) {
    // Stays 1 until the note's length is over, then falls to 0 during the release. It is squared
    // below, so halfway through the release a quarter of the loudness is left.
    const double left = std::clamp(1 - (time - note.length) / note.instrument.release, 0.0, 1.0);
    return std::min(time / note.instrument.attack, 1.0) * left * left;
}

/// `side` is -1 for the left channel and 1 for the right.
void addNote(const Note& note, double side, Channel& channel) {
    const Instrument& voice = note.instrument;
    const auto fading = [&](size_t partial) {
        // This is the factor for one sample; multiplied over `decay` seconds it leaves 1/e for
        // partial 0. With a damping of 1, partial 1 fades twice as fast.
        return voice.decay > 0 ? std::exp(-(1 + voice.damping * partial) / (voice.decay * kSampleRate)) : 1.0;
    };
    std::vector<double> levels = voice.levels;
    std::vector<double> fades;
    for (size_t partial = 0; partial < levels.size(); ++partial) {
        // A partial that is too high is silenced, not removed, so that levels, ratios and fades
        // keep the same indices.
        if (voice.ratios[partial] * note.frequency > kHighestPartial) levels[partial] = 0;
        fades.push_back(fading(partial));
    }
    const size_t first = samplesIn(note.start);
    const size_t count = samplesIn(note.length + voice.release);
    // Keeps the power constant: a centred note gets about 0.707 on each side, and a pan of 1 gives
    // 0 left and 1 right.
    const double gain = note.gain * std::sqrt((1 + side * note.pan) / 2);
    const double noiseFade = fading(0);
    // The channel only grows here, since earlier notes may reach further than this one.
    channel.resize(std::max(channel.size(), first + count));

    NoiseBand band(voice.resonance, static_cast<unsigned>(first + 1));
    double noise = voice.noise;
    double frequency = 0;
    double turns = 0;
    // The phase is summed up step by step, so a change of frequency bends the tone without a jump
    // that would click.
    for (size_t index = 0; index < count; ++index, turns += frequency / kSampleRate) {
        const double time = static_cast<double>(index) / kSampleRate;
        // Index 0 passes this test, so the pitch and the filter are set before their first use.
        if (index % kPitchBlock == 0) {
            frequency = frequencyAt(note, time, side);
            band.tune(frequency);
        }
        double sample = voice.noise > 0 ? band.next() * (noise *= noiseFade) : 0;
        for (size_t partial = 0; partial < levels.size(); ++partial) {
            sample += sine(turns * voice.ratios[partial]) * (levels[partial] *= fades[partial]);
        }
        channel[first + index] += static_cast<float>(sample * gain * envelopeAt(note, time));
    }
}

/// A Schroeder reverberator: damped echoes side by side, smeared by two all-pass filters.
void addReverb(Channel& channel, double amount, size_t spread) {
    constexpr size_t kEchoes[] = {1319, 1487, 1627, 1783, 1951, 2113};
    constexpr size_t kSmears[] = {347, 521};
    constexpr float kFeedback = 0.82F;
    constexpr float kBrightness = 0.55F;
    constexpr float kSmearing = 0.5F;
    // Makes room for the echoes that ring on after the last note.
    channel.resize(channel.size() + samplesIn(kReverbTail));
    Channel wet(channel.size());
    for (size_t delay : kEchoes) {
        Channel line(delay + spread);
        float muffled = 0;
        for (size_t index = 0; index < channel.size(); ++index) {
            // The line is a ring: the cell holds what was stored one full line length ago, and is
            // overwritten below for the next round.
            float& cell = line[index % line.size()];
            wet[index] += cell / std::size(kEchoes);
            // A simple low-pass, which makes high tones die away sooner with each echo.
            muffled += (cell - muffled) * kBrightness;
            cell = channel[index] + muffled * kFeedback;
        }
    }
    for (size_t delay : kSmears) {
        Channel line(delay + spread);
        for (size_t index = 0; index < wet.size(); ++index) {
            float& cell = line[index % line.size()];
            const float stored = wet[index] + cell * kSmearing;
            wet[index] = cell - stored * kSmearing;
            cell = stored;
        }
    }
    for (size_t index = 0; index < channel.size(); ++index) channel[index] += wet[index] * static_cast<float>(amount);
}

void wrapAround(Channel& channel, size_t length) {
    // Reads only from `length` on and writes only below it. With a length of 100, sample 230 is
    // added to sample 30. The length must be above 0.
    for (size_t index = length; index < channel.size(); ++index) channel[index % length] += channel[index];
    channel.resize(length);
}

void normalise(Samples& samples, double level) {
    // Starting above 0 avoids a division by 0 for silent samples. Sharing one peak keeps the
    // balance between the channels.
    float peak = kSilence;
    for (const Channel& channel : samples) {
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    for (Channel& channel : samples) {
        for (float& sample : channel) sample *= static_cast<float>(level) / peak;
    }
}

void trimSilence(Samples& samples) {
    auto& [left, right] = samples;
    // Both channels must be quiet before either is cut, so their lengths stay equal; one sample is
    // kept.
    while (left.size() > 1 && std::abs(left.back()) < kSilence && std::abs(right.back()) < kSilence) {
        left.pop_back();
        right.pop_back();
    }
}

}  // namespace

Samples synthesise(const Score& score) {
    constexpr size_t kStereoSpread = 23;
    // A loop of 16 beats at tempo 120 lasts 8 seconds, which is 352800 samples.
    const size_t loopLength = samplesIn(score.loop * 60 / score.tempo);
    Samples samples;
    for (size_t side = 0; side < samples.size(); ++side) {
        for (const Note& note : score.notes) addNote(note, side == 0 ? -1 : 1, samples[side]);
        // The right channel's delays are 23 samples longer, so the two reverbs differ and sound
        // wide.
        addReverb(samples[side], score.reverb, side * kStereoSpread);
        if (loopLength > 0) wrapAround(samples[side], loopLength);
    }
    // Comes after the wrapping, because the overlaid tail can raise the peak. A loop is not
    // trimmed, as that would change its length.
    normalise(samples, score.level);
    if (loopLength == 0) trimSilence(samples);
    return samples;
}

}  // namespace content
