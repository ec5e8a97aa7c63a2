/*
 * Computes short sounds from formulas, with no recordings. line turns pairs of pitch and length
 * into notes, joined lays several such parts over each other, and play turns beats into seconds,
 * adds up what voice gives for every note and normalises the sum. The bark and the pause build
 * their samples directly. No state is kept here between calls, so a kind gives the same samples
 * each time and the pool's threads can synthesise side by side.
 */
#include "tools/asset_pack/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace assets {

namespace {

constexpr int rate = 22050;
constexpr double tau = 2 * std::numbers::pi;

enum class Timbre { Bell, Soft, Pluck, Bass };

struct Note {
    double beat, beats; ///< start and length in beats
    int midi;
    double gain;
    Timbre timbre;
};

// Note 69 is A at 440 Hz and 12 steps double it: 81 gives 880 Hz, 60 about 261.6 Hz.
double frequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The phase counts cycles, not radians: 0 gives 1, 0.25 gives 0 and 0.5 gives -1, so callers pass
// f * t without tau.
double triangle(double phase) {
    double t = phase - std::floor(phase);
    return 4 * std::abs(t - 0.5) - 1;
}

// One note's sample at `t` seconds after its start; `length` is its nominal length in seconds.
double voice(Timbre timbre, double f, double t, double length) {
    double attack = std::min(1.0, t / 0.008);
    switch (timbre) {
    case Timbre::Bell:
        // The decay stretches with the note: at its nominal end about 4 percent is left (e to the
        // -3.2). The floor of 0.15 s lets very short notes ring on.
        return attack * std::exp(-3.2 * t / std::max(length, 0.15)) *
               (std::sin(tau * f * t) + 0.35 * std::sin(tau * 2 * f * t) * std::exp(-6 * t) +
                0.12 * std::sin(tau * 3.01 * f * t) * std::exp(-9 * t));
    case Timbre::Pluck:
        return attack * std::exp(-5.0 * t / std::max(length, 0.1)) *
               (0.7 * triangle(f * t) + 0.3 * std::sin(tau * f * t));
    case Timbre::Soft: {
        // Unlike the decaying timbres this one holds its level, so it needs a release: silent 60
        // ms after the nominal end.
        double release = t > length ? std::max(0.0, 1 - (t - length) / 0.06) : 1.0;
        double sustain = 0.75 + 0.25 * std::exp(-8 * t);
        double vibrato = 1 + 0.004 * std::sin(tau * 5.5 * t);
        return attack * release * sustain * (0.8 * triangle(f * vibrato * t) + 0.2 * std::sin(tau * f * t));
    }
    case Timbre::Bass:
        return std::min(1.0, t / 0.015) * std::exp(-2.0 * t / std::max(length, 0.2)) * std::sin(tau * f * t);
    }
    return 0;
}

Audio play(const std::vector<Note>& notes, double tempo) {
    double beat = 60.0 / tempo;
    double end = 0;
    // Half a second beyond the latest end leaves room for the 0.45 s tail that each note gets
    // below.
    for (const Note& n : notes)
        end = std::max(end, (n.beat + n.beats) * beat + 0.5);
    Audio audio;
    audio.rate = rate;
    audio.samples.assign(static_cast<size_t>(end * rate), 0.0f);
    for (const Note& n : notes) {
        double start = n.beat * beat, length = n.beats * beat, f = frequency(n.midi);
        size_t first = static_cast<size_t>(start * rate);
        size_t count = std::min(static_cast<size_t>((length + 0.45) * rate), audio.samples.size() - first);
        for (size_t i = 0; i < count; ++i)
            audio.samples[first + i] +=
                static_cast<float>(n.gain * voice(n.timbre, f, i / double(rate), length));
    }
    // A short fade at the very end so that no sound stops with a click.
    size_t fade = std::min<size_t>(audio.samples.size(), rate / 20);
    // Runs backwards from the last sample, which becomes 0, over at most 50 ms; an empty sound
    // skips the loop and its division.
    for (size_t i = 0; i < fade; ++i)
        audio.samples[audio.samples.size() - 1 - i] *= float(i) / fade;
    // Overlapping notes may add up to more than 1. As the peak is fixed here, gains matter only
    // between the parts of one sound; in a single line the gain cancels out.
    normalise(audio);
    return audio;
}

// Notes of a melody, each a quarter beat unless given: (midi, beats) pairs placed one after another.
std::vector<Note> line(std::initializer_list<std::pair<int, double>> steps, Timbre timbre, double gain,
                       double from = 0) {
    std::vector<Note> notes;
    double at = from;
    for (auto [midi, beats] : steps) {
        // A pitch of 0 is a rest: time moves on but no note is added.
        if (midi > 0) notes.push_back({at, beats, midi, gain, timbre});
        at += beats;
    }
    return notes;
}

// Each part keeps its own start times, so the parts sound together, not one after another.
std::vector<Note> joined(std::initializer_list<std::vector<Note>> parts) {
    std::vector<Note> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// MIDI note numbers, unscoped so that they convert to int in the pairs and in sums such as D5 +
// 12.
enum : int {
    C3 = 48,
    D3 = 50,
    E3 = 52,
    F3 = 53,
    G3 = 55,
    A3 = 57,
    C4 = 60,
    D4 = 62,
    E4 = 64,
    F4 = 65,
    G4 = 67,
    A4 = 69,
    B4 = 71,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    F5 = 77,
    G5 = 79,
    A5 = 81,
    C6 = 84,
    E6 = 88,
    G6 = 91,
    C7 = 96
};

// Two woofs of a small dog: a buzzy voice that drops in pitch through a short burst of breath, each over in
// a fifth of a second.
Audio bark() {
    Audio audio;
    audio.rate = rate;
    constexpr double length = 0.2, gap = 0.13;
    // 0.63 s in all: the second woof starts at 0.35 s and ends at 0.55 s. Longer woofs or gaps
    // must stay covered by this sum, as the loop below does not check the end.
    audio.samples.assign(static_cast<size_t>((2 * length + gap + 0.1) * rate), 0.0f);
    uint32_t noise = 12345; // a fixed generator: the same samples every time
    for (double start : {0.02, 0.02 + length + gap}) {
        double phase = 0;
        size_t first = static_cast<size_t>(start * rate);
        for (size_t i = 0; i < static_cast<size_t>(length * rate); ++i) {
            double t = i / double(rate), u = t / length;
            double f = 620 - 300 * u; // the pitch falls through the woof
            // Summed step by step because the pitch moves; the sine of f * t would fall twice as
            // fast, almost to 0 Hz instead of to 320 Hz.
            phase += f / rate;
            double buzz = 0;
            for (int k = 1; k <= 6; ++k)
                buzz += std::sin(tau * k * phase) / k;
            // Wraps modulo 2 to the 32nd and carries on from the first woof into the second, so
            // their breaths differ.
            noise = noise * 1664525u + 1013904223u;
            double breath = (noise >> 8) / double(1 << 24) * 2 - 1;
            double envelope = std::min(1.0, t / 0.01) * std::pow(1 - u, 1.6);
            audio.samples[first + i] += static_cast<float>(envelope * (0.8 * buzz + 0.35 * breath * (1 - u)));
        }
    }
    normalise(audio);
    return audio;
}

} // namespace

Audio synthesise(Synth kind) {
    switch (kind) {
    case Synth::Yes:
        // At 200 beats a minute a beat is 0.3 s, so these notes start at 0, 0.09, 0.18 and 0.27 s
        // and the sound lasts 1.25 s with its tail.
        return play(line({{C6, 0.3}, {E6, 0.3}, {G6, 0.3}, {C7, 1.6}}, Timbre::Bell, 0.6), 200);
    case Synth::No:
        return play(line({{E4, 0.45}, {0, 0.1}, {C4, 1.1}}, Timbre::Soft, 0.5), 160);
    case Synth::Beep:
        return play(line({{G6, 0.4}}, Timbre::Bell, 0.6), 160);
    case Synth::Point:
        return play(line({{G5, 0.25}, {D5 + 12, 0.6}}, Timbre::Pluck, 0.6), 240);
    case Synth::Next:
        return play(line({{C6, 0.35}, {G6, 0.9}}, Timbre::Bell, 0.6), 200);
    case Synth::LessonJingle:
        // Melody and bass both add up to 5.5 beats; lengthening one alone would leave it playing
        // without the other.
        return play(joined({line({{C5, 0.5},
                                  {E5, 0.5},
                                  {G5, 0.5},
                                  {C6, 0.5},
                                  {A5, 0.5},
                                  {G5, 0.5},
                                  {E5, 0.5},
                                  {G5, 0.5},
                                  {C6, 1.5}},
                                 Timbre::Bell, 0.5),
                            line({{C3, 1}, {G3, 1}, {F3, 1}, {G3, 1}, {C3, 1.5}}, Timbre::Bass, 0.45)}),
                    180);
    case Synth::TitleMusic:
        // Both parts come to 16 beats, four to each row of the melody.
        return play(joined({line({{C5, 0.5}, {C5, 0.5}, {G5, 0.5}, {G5, 0.5}, {A5, 0.5}, {A5, 0.5}, {G5, 1},
                                  {F5, 0.5}, {F5, 0.5}, {E5, 0.5}, {E5, 0.5}, {D5, 0.5}, {D5, 0.5}, {C5, 1},
                                  {G5, 0.5}, {G5, 0.5}, {F5, 0.5}, {F5, 0.5}, {E5, 0.5}, {E5, 0.5}, {D5, 1},
                                  {C5, 0.5}, {E5, 0.5}, {G5, 0.5}, {E5, 0.5}, {C5, 2}},
                                 Timbre::Pluck, 0.5),
                            line({{C3, 1},
                                  {G3, 1},
                                  {F3, 1},
                                  {C3, 1},
                                  {F3, 1},
                                  {C3, 1},
                                  {G3, 1},
                                  {C3, 1},
                                  {C3, 1},
                                  {F3, 1},
                                  {C3, 1},
                                  {G3, 1},
                                  {C3, 1},
                                  {G3, 1},
                                  {C3, 2}},
                                 Timbre::Bass, 0.4)}),
                    132);
    case Synth::IntroMusic:
        return play(joined({line({{G4, 0.5},
                                  {C5, 0.5},
                                  {E5, 0.5},
                                  {G5, 1},
                                  {E5, 0.5},
                                  {G5, 1.5},
                                  {A5, 0.5},
                                  {G5, 0.5},
                                  {E5, 0.5},
                                  {D5, 0.5},
                                  {C5, 0.5},
                                  {D5, 0.5},
                                  {C5, 2}},
                                 Timbre::Bell, 0.5),
                            line({{C3, 2}, {C3, 1}, {E3, 1}, {F3, 1}, {G3, 1}, {G3, 1}, {C3, 2}},
                                 Timbre::Bass, 0.45)}),
                    140);
    case Synth::EndingMusic:
        return play(joined({line({{G5, 0.5},
                                  {E5, 0.5},
                                  {C5, 1},
                                  {D5, 0.5},
                                  {E5, 0.5},
                                  {D5, 1},
                                  {C5, 0.5},
                                  {A4, 0.5},
                                  {G4, 1},
                                  {C5, 1.5}},
                                 Timbre::Soft, 0.45),
                            line({{C3, 2}, {G3, 2}, {F3, 2}, {C3, 1.5}}, Timbre::Bass, 0.4)}),
                    120);
    case Synth::Bark:
        return bark();
    case Synth::Pause:
        // 5512 zero samples, a quarter of a second; silence has no peak to scale, so normalise is
        // not called.
        return {.rate = rate, .samples = std::vector<float>(static_cast<size_t>(0.25 * rate), 0.0f)};
    }
    return {};
}

} // namespace assets
