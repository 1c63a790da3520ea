// Every sound effect the generator writes, with the path below the content root where it goes.
// Each is synthesised from plain arithmetic (no library sine, no clock, no random device), so the
// same samples come out on every machine, and written as a WAV file: one channel, 22050 samples a
// second, 16 bits a sample.
//
// To add an effect: write a function returning its samples below, list it in sounds() in
// sounds.cpp, and the byte-for-byte regeneration test covers it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace asset_gen {

constexpr int kSoundRate = 22050;  // samples a second

struct SoundFile {
    std::string path;  // relative to the content root, e.g. "sounds/crash.wav"
    std::function<std::vector<std::int16_t>()> make;
};

const std::vector<SoundFile>& sounds();

// The WAV file of mono 16-bit samples at kSoundRate: the RIFF header and the samples, little
// endian whatever the machine.
std::string wavFile(const std::vector<std::int16_t>& samples);

// sin(2 pi turns), from a polynomial: the same bits on every machine.
double sineOfTurns(double turns);

// The soft rush of the robot's jet, played over and over while Space is held: its last sample
// runs on into its first without a seam.
std::vector<std::int16_t> makeThrust();
// The robot striking the rock: a thump and a burst of gravel.
std::vector<std::int16_t> makeCrash();
// A step of the countdown before a round; the last step's note is higher and longer.
std::vector<std::int16_t> makeCountdownTick();
std::vector<std::int16_t> makeCountdownLast();
// A new best distance: four rising notes.
std::vector<std::int16_t> makeNewBest();

}  // namespace asset_gen
