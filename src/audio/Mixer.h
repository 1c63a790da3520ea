#pragma once

#include <SDL_mixer.h>

#include <string>

// SDL_mixer's calls the game makes. On the desktop the library is loaded only when sound is
// opened: it brings some seventy libraries of its own (SDL2 among them, through its MIDI
// synthesiser), which a game without sound never loads. The browser's SDL has the calls built
// in. DesktopMixer.cpp and WebMixer.cpp each define mixer() for their platform.
namespace audio {

struct Mixer {
    int (*openAudio)(int frequency, Uint16 format, int channels, int chunkSize);
    void (*closeAudio)();
    int (*allocateChannels)(int count);
    int (*reserveChannels)(int count);
    Mix_Chunk* (*loadWav)(const char* file);  // null, with SDL's error set, when it can't
    void (*freeChunk)(Mix_Chunk* chunk);
    // Plays the chunk `loops` times more than once (-1: over and over) on the channel (-1: the
    // first free one of those not reserved); the channel it plays on, or -1.
    int (*playChannel)(int channel, Mix_Chunk* chunk, int loops);
    int (*haltChannel)(int channel);
    int (*playing)(int channel);  // how many of the channel (-1: of all) are playing
};

// The mixer's calls, the library loaded on the first call; null when it can't be, with `why`
// set.
const Mixer* mixer(std::string& why);

}  // namespace audio
