#include "sounds.h"

#include <cmath>
#include <cstddef>

#include "noise.h"

namespace asset_gen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The peak of the wave made `peak` (of full scale), as 16-bit samples.
std::vector<std::int16_t> toSamples(const std::vector<double>& wave, double peak) {
    double highest = 0.0;
    for (const double value : wave) {
        highest = std::fmax(highest, std::fabs(value));
    }
    const double scale = highest > 0.0 ? peak * 32767.0 / highest : 0.0;
    std::vector<std::int16_t> samples;
    samples.reserve(wave.size());
    for (const double value : wave) {
        samples.push_back(static_cast<std::int16_t>(std::lround(value * scale)));
    }
    return samples;
}

// A quick rise over the first `rise` samples and a fall to silence over the last `fall`: no click
// where an effect starts or ends.
void softenEnds(std::vector<double>& wave, std::size_t rise, std::size_t fall) {
    const std::size_t n = wave.size();
    for (std::size_t i = 0; i < rise && i < n; ++i) {
        wave[i] *= static_cast<double>(i) / static_cast<double>(rise);
    }
    for (std::size_t i = 0; i < fall && i < n; ++i) {
        wave[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(fall);
    }
}

// White noise in [-1, 1), the same for the same seed.
double whiteNoise(int index, std::uint32_t seed) {
    return hashUnit(index, 0, seed) * 2.0 - 1.0;
}

// A bell-like note from time `start` (in samples) on: its pitch and the third harmonic's share,
// fading by `decay` a sample.
void addNote(std::vector<double>& wave, std::size_t start, double frequency, double decay,
             double third) {
    constexpr std::size_t kRise = kSoundRate / 200;  // 5 ms
    double phase = 0.0;
    double level = 1.0;
    for (std::size_t i = start; i < wave.size(); ++i) {
        const std::size_t age = i - start;
        const double rise =
            age < kRise ? static_cast<double>(age) / static_cast<double>(kRise) : 1.0;
        wave[i] += rise * level * (sineOfTurns(phase) + third * sineOfTurns(3.0 * phase));
        phase += frequency / kSoundRate;
        level *= decay;
    }
}

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

double sineOfTurns(double turns) {
    // Into [-1/2, 1/2), then folded into [-1/4, 1/4], where sin(pi - x) = sin x.
    double t = turns - std::floor(turns + 0.5);
    if (t > 0.25) {
        t = 0.5 - t;
    } else if (t < -0.25) {
        t = -0.5 - t;
    }
    const double x = kTwoPi * t;
    const double x2 = x * x;
    // The Taylor series to x^11: within 1e-7 of the sine up to a quarter turn.
    return x * (1.0 -
                x2 / 6.0 *
                    (1.0 - x2 / 20.0 * (1.0 - x2 / 42.0 * (1.0 - x2 / 72.0 * (1.0 - x2 / 110.0)))));
}

std::vector<std::int16_t> makeThrust() {
    constexpr int n = kSoundRate / 2;  // half a second, over and over
    std::vector<double> white(n);
    for (int i = 0; i < n; ++i) {
        white[i] = whiteNoise(i, 0x7A3F01u);
    }
    // Noise through two gentle low passes: a rush, not a hiss. The filters run round the loop
    // twice and the second round is kept, so the state they start it with is the one its end
    // leaves: the loop has no seam.
    std::vector<double> rush(n);
    double first = 0.0;
    double second = 0.0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < n; ++i) {
            first += 0.12 * (white[i] - first);
            second += 0.12 * (first - second);
            rush[i] = second;
        }
    }
    double loudest = 0.0;
    for (const double value : rush) {
        loudest = std::fmax(loudest, std::fabs(value));
    }
    // A low hum under it, and a slow swell: whole cycles in the loop, 56 and 4 a second.
    std::vector<double> wave(n);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double swell = 0.85 + 0.15 * sineOfTurns(2.0 * t);
        wave[i] = swell * (rush[i] / loudest + 0.2 * sineOfTurns(28.0 * t));
    }
    return toSamples(wave, 0.3);
}

std::vector<std::int16_t> makeCrash() {
    constexpr std::size_t n = kSoundRate * 7 / 10;
    std::vector<double> wave(n, 0.0);
    // Gravel: noise whose brightness and loudness fall away.
    double filtered = 0.0;
    double brightness = 1.0;
    double level = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double cutoff = 0.04 + 0.5 * brightness;
        filtered += cutoff * (whiteNoise(static_cast<int>(i), 0xC4A5Bu) - filtered);
        wave[i] = 0.8 * level * filtered;
        brightness *= 0.9996;
        level *= 0.99975;
    }
    // The thump: a low note falling from 110 to 45 a second, gone in a fifth of a second.
    double phase = 0.0;
    double fall = 1.0;
    level = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        wave[i] += level * sineOfTurns(phase);
        phase += (45.0 + 65.0 * fall) / kSoundRate;
        fall *= 0.9997;
        level *= 0.9993;
    }
    softenEnds(wave, kSoundRate / 500, kSoundRate / 100);
    return toSamples(wave, 0.8);
}

std::vector<std::int16_t> makeCountdownTick() {
    std::vector<double> wave(kSoundRate * 6 / 100, 0.0);
    addNote(wave, 0, 880.0, 0.9975, 0.15);
    softenEnds(wave, 0, kSoundRate / 200);
    return toSamples(wave, 0.45);
}

std::vector<std::int16_t> makeCountdownLast() {
    std::vector<double> wave(kSoundRate / 4, 0.0);
    addNote(wave, 0, 1318.5, 0.9994, 0.15);
    softenEnds(wave, 0, kSoundRate / 100);
    return toSamples(wave, 0.5);
}

std::vector<std::int16_t> makeNewBest() {
    std::vector<double> wave(kSoundRate * 8 / 10, 0.0);
    const double notes[] = {523.25, 659.26, 783.99, 1046.5};
    for (std::size_t k = 0; k < 4; ++k) {
        addNote(wave, k * kSoundRate / 10, notes[k], 0.9995, 0.3);
    }
    softenEnds(wave, 0, kSoundRate / 100);
    return toSamples(wave, 0.5);
}

const std::vector<SoundFile>& sounds() {
    static const std::vector<SoundFile> all = {
        {"sounds/thrust.wav", makeThrust},
        {"sounds/crash.wav", makeCrash},
        {"sounds/countdown_tick.wav", makeCountdownTick},
        {"sounds/countdown_last.wav", makeCountdownLast},
        {"sounds/new_best.wav", makeNewBest},
    };
    return all;
}

std::string wavFile(const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);              // the format block's size
    putLittleEndian(out, 1, 2);               // plain PCM
    putLittleEndian(out, 1, 2);               // one channel
    putLittleEndian(out, kSoundRate, 4);      // samples a second
    putLittleEndian(out, kSoundRate * 2, 4);  // bytes a second
    putLittleEndian(out, 2, 2);               // bytes a sample
    putLittleEndian(out, 16, 2);              // bits a sample
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

}  // namespace asset_gen
