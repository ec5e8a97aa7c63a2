// What a listener tells voices apart by, measured from a recording: pitch, speaking time and brightness.
#pragma once

#include "tools/asset_pack/audio.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace assets {

struct VoiceMeasure {
    double pitch = 0;    ///< median F0 of the voiced frames, Hz
    double speaking = 0; ///< seconds of sound, pauses and padding left out
    double centroid = 0; ///< mean spectral centroid of the voiced frames below 5 kHz, Hz
    double lilt = 0;     ///< interquartile range of F0, semitones: how far the voice rises and falls
};

namespace measure_detail {

using Spectrum = std::vector<std::complex<double>>;

// In-place radix-2 FFT; the size is a power of two.
inline void fft(Spectrum& a, bool inverse) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const auto turn = std::polar(1.0, (inverse ? 2 : -2) * std::numbers::pi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= turn) {
                auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

inline size_t powerOfTwoAbove(size_t n) {
    size_t p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

// F0 of one frame by normalised autocorrelation, or 0 when the frame is not clearly periodic. The shortest
// lag that comes close to the best one wins, so a period is not taken for its double (an octave too low).
inline double framePitch(const float* x, size_t n, int rate) {
    const auto shortest = static_cast<size_t>(rate / 500), longest = static_cast<size_t>(rate / 60);
    Spectrum s(powerOfTwoAbove(2 * n));
    std::copy(x, x + n, s.begin());
    fft(s, false);
    for (auto& c : s)
        c = std::norm(c);
    fft(s, true);                           // s[lag] is now the raw autocorrelation times s.size()
    std::vector<double> before(n + 1, 0.0); // energy of x[0..i)
    for (size_t i = 0; i < n; ++i)
        before[i + 1] = before[i] + double(x[i]) * x[i];
    std::vector<double> r(longest + 2, 0.0);
    double best = 0;
    for (size_t lag = shortest; lag <= longest + 1 && lag < n; ++lag) {
        double norm = std::sqrt(before[n - lag] * (before[n] - before[lag]));
        r[lag] = norm > 0 ? s[lag].real() / double(s.size()) / norm : 0;
        if (lag <= longest) best = std::max(best, r[lag]);
    }
    if (best < 0.6) return 0;
    for (size_t lag = shortest + 1; lag < longest; ++lag) {
        if (r[lag] < 0.9 * best || r[lag] < r[lag - 1] || r[lag] < r[lag + 1]) continue;
        double shift = 0.5 * (r[lag - 1] - r[lag + 1]) / (r[lag - 1] - 2 * r[lag] + r[lag + 1]);
        return rate / (double(lag) + (std::isfinite(shift) ? shift : 0));
    }
    return 0;
}

// The centre of mass of the frame's magnitude spectrum below 5 kHz (Hann window).
inline double frameCentroid(const float* x, size_t n, int rate) {
    Spectrum s(powerOfTwoAbove(n));
    for (size_t i = 0; i < n; ++i)
        s[i] = x[i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1)));
    fft(s, false);
    double weighted = 0, total = 0;
    for (size_t bin = 1; bin < s.size() / 2; ++bin) {
        double f = double(bin) * rate / double(s.size());
        if (f >= 5000) break;
        weighted += f * std::abs(s[bin]);
        total += std::abs(s[bin]);
    }
    return total > 0 ? weighted / total : 0;
}

inline double energy(const float* x, size_t n) {
    double e = 0;
    for (size_t i = 0; i < n; ++i)
        e += double(x[i]) * x[i];
    return e;
}

} // namespace measure_detail

/// 40 ms frames every 20 ms; a frame counts as sound when it is within 30 dB of the loudest frame.
inline VoiceMeasure measureVoice(const Audio& audio) {
    using namespace measure_detail;
    const auto frame = static_cast<size_t>(audio.rate * 0.04), hop = static_cast<size_t>(audio.rate * 0.02);
    std::vector<double> energies;
    for (size_t at = 0; at + frame <= audio.samples.size(); at += hop)
        energies.push_back(energy(audio.samples.data() + at, frame));
    if (energies.empty()) return {};
    const double loud = *std::max_element(energies.begin(), energies.end()) * 1e-3;
    std::vector<double> pitches;
    double centroids = 0;
    int sounding = 0;
    for (size_t k = 0; k < energies.size(); ++k) {
        if (energies[k] < loud) continue;
        ++sounding;
        const float* x = audio.samples.data() + k * hop;
        double f0 = framePitch(x, frame, audio.rate);
        if (f0 <= 0) continue;
        pitches.push_back(f0);
        centroids += frameCentroid(x, frame, audio.rate);
    }
    VoiceMeasure m;
    m.speaking = sounding * double(hop) / audio.rate;
    if (pitches.empty()) return m;
    m.centroid = centroids / double(pitches.size());
    std::sort(pitches.begin(), pitches.end());
    m.pitch = pitches[pitches.size() / 2];
    m.lilt = 12 * std::log2(pitches[pitches.size() * 3 / 4] / pitches[pitches.size() / 4]);
    return m;
}

} // namespace assets
