#include "audio/Sound.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/Mixer.h"
#include "audio/QuietStart.h"
#include "world/DataFolder.h"

namespace audio {

namespace {

// The mixer's output: the effects' own rate, 16 bits, two channels (what every device takes),
// in blocks of about 46 ms: a sound is heard within a few frames of the one that asked for it.
constexpr int kRate = 22050;
constexpr int kOutputChannels = 2;
constexpr int kBlockSamples = 1024;
// The jet has a mixing channel of its own; the other effects share the rest.
constexpr int kJetChannel = 0;
constexpr int kMixingChannels = 8;

// The Sound whose device is open. A process that ends with it still open (std::exit) closes it
// first: the mixer's thread would otherwise play on while the libraries are taken down under it.
Sound* openSound = nullptr;

void closeAtExit() {
    if (openSound != nullptr) {
        openSound->close();
    }
}

}  // namespace

Sound::~Sound() {
    close();
}

bool Sound::open() {
    if (opened) {
        return true;
    }
    std::string reason;
    mix = mixer(reason);
    const int started = mix == nullptr ? -1 : withoutLibraryChatter([this, &reason] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
            reason = SDL_GetError();
            return -1;
        }
        if (mix->openAudio(kRate, AUDIO_S16SYS, kOutputChannels, kBlockSamples) < 0) {
            reason = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return -1;
        }
        return 0;
    });
    if (started < 0) {
        std::fprintf(stderr, "No sound: %s\n", reason.c_str());
        return false;
    }
    opened = true;
    static const bool closesAtExit = std::atexit(closeAtExit) == 0;
    (void)closesAtExit;
    openSound = this;
    mix->allocateChannels(kMixingChannels);
    mix->reserveChannels(1);  // the jet's

    std::string missing;
    const auto load = [this, &missing](const char* name) {
        Mix_Chunk* effect = mix->loadWav(data_folder::path(name).c_str());
        if (effect == nullptr) {
            missing += missing.empty() ? name : std::string(", ") + name;
        }
        return effect;
    };
    jet = load("data/sounds/thrust.wav");
    crashEffect = load("data/sounds/crash.wav");
    tick = load("data/sounds/countdown_tick.wav");
    lastTick = load("data/sounds/countdown_last.wav");
    best = load("data/sounds/new_best.wav");
    if (!missing.empty()) {
        std::fprintf(stderr, "No sound for %s: %s\n", missing.c_str(), SDL_GetError());
    }
    return true;
}

void Sound::close() {
    if (!opened) {
        return;
    }
    mix->haltChannel(-1);
    for (Mix_Chunk** effect : {&jet, &crashEffect, &tick, &lastTick, &best}) {
        if (*effect != nullptr) {
            mix->freeChunk(*effect);
            *effect = nullptr;
        }
    }
    mix->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opened = false;
    jetOn = false;
    if (openSound == this) {
        openSound = nullptr;
    }
}

void Sound::thrust(bool held) {
    if (!opened || jet == nullptr) {
        return;
    }
    if (held && !jetOn && !muted) {
        jetOn = mix->playChannel(kJetChannel, jet, -1) == kJetChannel;
    } else if (!held && jetOn) {
        mix->haltChannel(kJetChannel);
        jetOn = false;
    }
}

void Sound::crash() {
    thrust(false);
    play(crashEffect);
}

void Sound::countdownStep(int remaining) {
    play(remaining <= 1 ? lastTick : tick);
}

void Sound::newBest() {
    play(best);
}

bool Sound::toggleMute() {
    muted = !muted;
    if (muted && opened) {
        mix->haltChannel(-1);
        jetOn = false;
    }
    return muted;
}

bool Sound::thrustPlaying() const {
    return opened && mix->playing(kJetChannel) != 0;
}

int Sound::soundsPlaying() const {
    return opened ? mix->playing(-1) : 0;
}

void Sound::play(Mix_Chunk* effect) {
    if (opened && !muted && effect != nullptr) {
        // With every shared channel busy the effect is dropped: the newest is never worth more.
        mix->playChannel(-1, effect, 0);
    }
}

}  // namespace audio
