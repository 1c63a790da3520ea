#pragma once

#include <SDL_mixer.h>

#include <string>

// The game's sound effects, played through SDL_mixer. Nothing touches the audio device, nor
// loads the mixer's library, until open() is called; until then, and wherever the device could not
// be opened, every effect is silently skipped, so the game plays the same with sound or without.
namespace audio {

struct Mixer;

class Sound {
public:
    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    // Opens the audio device and loads the effects. Without a device (none there, or SDL's
    // audio driver can't open one) the game plays on silently: one line on standard error says
    // why, and open() returns false. An effect whose file can't be read is left out, with one
    // line naming every such file. Opening an open Sound does nothing.
    bool open();
    // Stops every sound and lets the device go. Also done on destruction.
    void close();
    bool isOpen() const { return opened; }

    // The jet's soft rush, looping from the frame Space goes down to the frame it comes up: call
    // it every frame of a round with whether Space is held.
    void thrust(bool held);
    // The robot has struck the rock: the crash, and the jet falls silent.
    void crash();
    // A step of the countdown before a round, `remaining` counting down to 1: a tick, and for
    // the last step (1) a higher note.
    void countdownStep(int remaining);
    // The round has flown further than the best before it.
    void newBest();

    // M: silences every sound, or lets them play again (the jet resumes at the next thrust
    // call while Space is held). Returns whether the game is now muted. Works closed too, so
    // the choice holds when the device comes later.
    bool toggleMute();
    bool isMuted() const { return muted; }

    // What the mixer is doing now: whether the jet's loop plays, and how many sounds in all.
    bool thrustPlaying() const;
    int soundsPlaying() const;

private:
    void play(Mix_Chunk* effect);

    const Mixer* mix = nullptr;  // SDL_mixer's calls, once open() has found them
    bool opened = false;
    bool muted = false;
    bool jetOn = false;  // the jet's loop was started and not stopped since
    Mix_Chunk* jet = nullptr;
    Mix_Chunk* crashEffect = nullptr;
    Mix_Chunk* tick = nullptr;
    Mix_Chunk* lastTick = nullptr;
    Mix_Chunk* best = nullptr;
};

}  // namespace audio
