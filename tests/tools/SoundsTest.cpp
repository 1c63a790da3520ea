// The sound effects the generator writes: WAV files SDL reads as they are meant, short, without
// a click at their ends, and the jet's loop without a seam.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestDirs.h"
#include "sounds.h"

namespace {

// The samples of a WAV file as SDL reads it, which must be one channel of 16-bit samples at the
// effects' rate.
std::vector<std::int16_t> readWav(SDL_RWops* from, const std::string& what) {
    SDL_AudioSpec heard;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    // Passing 1 lets SDL close the stream whether loading succeeds or fails, so callers hand the
    // stream over and keep no handle to it.
    if (SDL_LoadWAV_RW(from, 1, &heard, &bytes, &length) == nullptr) {
        ADD_FAILURE() << what << ": " << SDL_GetError();
        return {};
    }
    EXPECT_EQ(heard.freq, asset_gen::kSoundRate) << what;
    EXPECT_EQ(heard.format, AUDIO_S16LSB) << what;
    EXPECT_EQ(heard.channels, 1) << what;
    // Each sample takes two bytes, so a trailing odd byte is dropped.
    std::vector<std::int16_t> samples(length / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Bytes are read little-endian. For 258 they are 0x02, 0x01, giving 2 | 1<<8 = 258. For -2
        // they are 0xFE, 0xFF, giving 0xFFFE, which the cast turns into -2.
        samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    SDL_FreeWAV(bytes);
    return samples;
}

// Taking the absolute value in int lets -32768 count as 32768 without overflowing 16 bits.
int peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

double secondsOf(const std::vector<std::int16_t>& samples) {
    // The sample count divided by the rate: a count equal to kSoundRate is exactly one second.
    return static_cast<double>(samples.size()) / asset_gen::kSoundRate;
}

}  // namespace

TEST(Sounds, TheWavWriterWritesWhatSdlReadsBack) {
    // The values cover zero, both 16-bit extremes and 258, whose two bytes differ, so a byte swap
    // in writer or reader would show.
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 258, -2};
    const std::string file = asset_gen::wavFile(samples);
    // A 44-byte header, as for a plain PCM WAV with no extra chunks, followed by two bytes per
    // sample.
    EXPECT_EQ(file.size(), 44u + 2 * samples.size());
    EXPECT_EQ(readWav(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), "written"),
              samples);
}

TEST(Sounds, TheSineIsTheSine) {
    // Negative turns, whole turns and large turns check that sineOfTurns repeats every turn the
    // way sin repeats every 2π.
    for (const double turns :
         {0.0, 0.1, 0.25, 0.3, 0.5, 0.7, 0.75, 0.99, 1.0, 3.6, -0.4, 1234.56}) {
        EXPECT_NEAR(asset_gen::sineOfTurns(turns), std::sin(6.283185307179586 * turns), 1e-6)
            << turns;
    }
}

TEST(Sounds, EveryCommittedEffectIsShortQuietAtItsEndsAndAudible) {
    const struct {
        const char* path;
        double shortest;
        double longest;
        bool loops;
    } effects[] = {
        {"data/sounds/thrust.wav", 0.25, 1.0, true},
        {"data/sounds/crash.wav", 0.3, 1.0, false},
        {"data/sounds/countdown_tick.wav", 0.03, 0.2, false},
        {"data/sounds/countdown_last.wav", 0.1, 0.5, false},
        {"data/sounds/new_best.wav", 0.3, 1.0, false},
    };
    for (const auto& effect : effects) {
        const std::vector<std::int16_t> samples =
            readWav(SDL_RWFromFile(effect.path, "rb"), effect.path);
        ASSERT_FALSE(samples.empty()) << effect.path;
        EXPECT_GE(secondsOf(samples), effect.shortest) << effect.path;
        EXPECT_LE(secondsOf(samples), effect.longest) << effect.path;
        // The peak must exceed a fifth of full scale, 6553.
        EXPECT_GT(peakOf(samples), 32767 / 5) << effect.path << " is hardly heard";
        if (effect.loops) {
            // Played over and over, its end runs into its start by no bigger step than any within.
            int steepest = 0;
            for (size_t i = 1; i < samples.size(); ++i) {
                steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
            }
            // The wrap-around step from the last sample back to the first must be no larger than
            // the steepest step inside the loop.
            EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << effect.path;
        } else {
            // One-shot effects start and end at zero, so starting or stopping them jumps from
            // silence by nothing.
            EXPECT_EQ(samples.front(), 0) << effect.path;
            EXPECT_EQ(samples.back(), 0) << effect.path;
        }
    }
}

TEST(Sounds, TheJetIsSofterThanTheCrashAndTheLastStepUnlikeTheOthers) {
    const std::vector<std::int16_t> jet = asset_gen::makeThrust();
    const std::vector<std::int16_t> crash = asset_gen::makeCrash();
    // Doubling the jet's peak must still fall short of the crash's peak.
    EXPECT_LT(peakOf(jet) * 2, peakOf(crash));
    const std::vector<std::int16_t> tick = asset_gen::makeCountdownTick();
    const std::vector<std::int16_t> last = asset_gen::makeCountdownLast();
    EXPECT_GT(last.size(), tick.size());
    // A higher note crosses zero more often.
    const auto crossingsPerSecond = [](const std::vector<std::int16_t>& s) {
        int crossings = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            // Each sign change counts once, with zero treated as positive. Dividing by the length
            // gives a rate that does not depend on duration; a pure tone of f hertz gives about
            // 2f.
            crossings += (s[i - 1] < 0) != (s[i] < 0);
        }
        return crossings / secondsOf(s);
    };
    // The last note must cross zero at least 30% more often per second than the tick.
    EXPECT_GT(crossingsPerSecond(last), crossingsPerSecond(tick) * 1.3);
}
