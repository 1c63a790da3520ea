// The sound effects through SDL's own stand-in devices: the dummy driver, which plays and throws
// the sound away, and the disk driver, which writes what the mixer sends the device to a file.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "InstalledData.h"
#include "ScopedVariable.h"
#include "TestDirs.h"
#include "audio/Sound.h"

namespace {

namespace fs = std::filesystem;

// The sound device as a file: every block the mixer sends it, written a few milliseconds
// apart, some ten times faster than it would be heard.
class DiskDevice {
public:
    DiskDevice()
        : driver_("SDL_AUDIODRIVER", "disk"),
          file_("SDL_DISKAUDIOFILE", (dir_.path() / "device.raw").c_str()),
          pace_("SDL_DISKAUDIODELAY", "5") {}

    // The 16-bit samples the device has received.
    std::vector<std::int16_t> samples() const {
        const std::string bytes = fileContents(dir_.path() / "device.raw");
        std::vector<std::int16_t> out(bytes.size() / 2);
        std::copy_n(bytes.data(), out.size() * 2, reinterpret_cast<char*>(out.data()));
        return out;
    }

private:
    TempDir dir_;
    ScopedVariable driver_;
    ScopedVariable file_;
    ScopedVariable pace_;
};

int loudest(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

// Whether a library whose file name holds `name` is mapped into this process.
bool mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Waits, up to a generous limit, until nothing plays; false if something still does.
bool quietWithin(const audio::Sound& sound, Uint32 limitMs) {
    const Uint32 start = SDL_GetTicks();
    while (sound.soundsPlaying() != 0) {
        if (SDL_GetTicks() - start > limitMs) {
            return false;
        }
        SDL_Delay(5);
    }
    return true;
}

}  // namespace

TEST(SoundDeathTest, NeitherTheMixerNorTheDeviceIsTouchedUntilOpened) {
    // In a process of its own, which no other test has opened sound in; it ends with the sound
    // still open and playing, as a game that exits at once does.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            audio::Sound sound;
            sound.thrust(true);
            sound.crash();
            sound.countdownStep(1);
            sound.newBest();
            sound.toggleMute();
            const bool untouched =
                !mapped("libSDL_mixer") && SDL_WasInit(SDL_INIT_AUDIO) == 0 && !sound.isOpen();
            const bool opened = sound.open() && mapped("libSDL_mixer");
            std::fprintf(stderr, "untouched %d, opened %d\n", untouched, opened);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^untouched 1, opened 1\n$");
}

TEST(Sound, OpensOnEveryStandInDeviceWithoutAWord) {
    for (const char* driver : {"dummy", "disk"}) {
        TempDir dir;
        ScopedVariable named("SDL_AUDIODRIVER", driver);
        ScopedVariable file("SDL_DISKAUDIOFILE", (dir.path() / "device.raw").c_str());
        audio::Sound sound;
        testing::internal::CaptureStderr();
        const bool opened = sound.open();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
        ASSERT_TRUE(opened) << driver;
        EXPECT_TRUE(sound.isOpen());
        // The mixer held still while the effects start, so that none can end before it is counted.
        SDL_LockAudio();
        sound.countdownStep(3);
        sound.countdownStep(1);
        sound.newBest();
        sound.crash();
        EXPECT_EQ(sound.soundsPlaying(), 4) << driver;
        SDL_UnlockAudio();
        sound.close();
        EXPECT_FALSE(sound.isOpen());
        EXPECT_EQ(sound.soundsPlaying(), 0);
    }
}

TEST(Sound, EveryEffectReachesTheDevice) {
    const struct {
        const char* what;
        void (*play)(audio::Sound&);
    } effects[] = {
        {"crash", [](audio::Sound& s) { s.crash(); }},
        {"countdown", [](audio::Sound& s) { s.countdownStep(2); }},
        {"last step", [](audio::Sound& s) { s.countdownStep(1); }},
        {"new best", [](audio::Sound& s) { s.newBest(); }},
    };
    for (const auto& effect : effects) {
        DiskDevice device;
        audio::Sound sound;
        ASSERT_TRUE(sound.open());
        effect.play(sound);
        ASSERT_TRUE(quietWithin(sound, 5000)) << effect.what << " never ended";
        sound.close();
        EXPECT_GT(loudest(device.samples()), 8000) << effect.what;
    }
}

TEST(Sound, TheJetLoopsWhileHeldAndStopsOnRelease) {
    DiskDevice device;
    audio::Sound sound;
    ASSERT_TRUE(sound.open());
    sound.thrust(true);
    EXPECT_TRUE(sound.thrustPlaying());
    // A second of the device's time, twice the loop's length: it plays on.
    SDL_Delay(150);
    sound.thrust(true);
    EXPECT_TRUE(sound.thrustPlaying());
    EXPECT_EQ(sound.soundsPlaying(), 1);
    sound.thrust(false);
    EXPECT_FALSE(sound.thrustPlaying());
    EXPECT_EQ(sound.soundsPlaying(), 0);
    sound.thrust(true);
    EXPECT_TRUE(sound.thrustPlaying());
    // The crash ends the climb.
    sound.crash();
    EXPECT_FALSE(sound.thrustPlaying());
    ASSERT_TRUE(quietWithin(sound, 5000));
    sound.close();
    const std::vector<std::int16_t> heard = device.samples();
    EXPECT_GT(loudest(heard), 4000);
}

TEST(Sound, MuteSilencesEverythingUntilToggledBack) {
    DiskDevice device;
    audio::Sound sound;
    ASSERT_TRUE(sound.open());
    sound.thrust(true);
    sound.newBest();
    ASSERT_EQ(sound.soundsPlaying(), 2);

    EXPECT_TRUE(sound.toggleMute());
    EXPECT_TRUE(sound.isMuted());
    EXPECT_EQ(sound.soundsPlaying(), 0);
    sound.thrust(true);
    sound.crash();
    sound.countdownStep(1);
    sound.newBest();
    EXPECT_EQ(sound.soundsPlaying(), 0);

    EXPECT_FALSE(sound.toggleMute());
    sound.thrust(true);
    EXPECT_TRUE(sound.thrustPlaying());
    sound.close();
}

TEST(Sound, MutedFromTheStartTheDeviceHearsOnlySilence) {
    DiskDevice device;
    audio::Sound sound;
    sound.toggleMute();  // before the device: the choice holds
    ASSERT_TRUE(sound.open());
    sound.thrust(true);
    sound.crash();
    sound.countdownStep(3);
    sound.newBest();
    SDL_Delay(100);
    sound.close();
    const std::vector<std::int16_t> heard = device.samples();
    EXPECT_FALSE(heard.empty());
    EXPECT_EQ(loudest(heard), 0);
}

TEST(Sound, WithoutADeviceTheGamePlaysSilentlyAfterOneLine) {
    TempDir dir;
    std::ofstream(dir.path() / "a-file") << "not a folder";
    struct Case {
        const char* what;
        const char* driver;
        std::string file;
    };
    std::vector<Case> cases = {
        {"no such driver", "nonexistent", ""},
        {"a device that can't open", "disk", (dir.path() / "a-file/device.raw").string()},
    };
    // Without a sound card ALSA's own library complains a dozen lines, which the player never sees.
    if (!fs::exists("/dev/snd")) {
        cases.push_back({"ALSA without a card", "alsa", ""});
    }
    for (const Case& c : cases) {
        ScopedVariable named("SDL_AUDIODRIVER", c.driver);
        ScopedVariable file("SDL_DISKAUDIOFILE", c.file.c_str());
        audio::Sound sound;
        testing::internal::CaptureStderr();
        const bool opened = sound.open();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(opened) << c.what;
        EXPECT_FALSE(sound.isOpen());
        const std::vector<std::string> lines = outputLines(said);
        ASSERT_EQ(lines.size(), 1u) << c.what << ": " << said;
        EXPECT_EQ(lines[0].rfind("No sound: ", 0), 0u) << lines[0];
        EXPECT_EQ(said.back(), '\n');

        sound.thrust(true);
        sound.crash();
        sound.countdownStep(2);
        sound.newBest();
        EXPECT_FALSE(sound.thrustPlaying());
        EXPECT_EQ(sound.soundsPlaying(), 0);
        EXPECT_TRUE(sound.toggleMute());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << c.what << ": audio left started";
    }
}

TEST(Sound, MissingEffectsAreLeftOutInOneLine) {
    TempDir installed;
    installed.copyIn("data/sounds/crash.wav", "sounds/crash.wav");
    ScopedDataFolder folder([&installed] {
        data_folder::Location location;
        location.where = data_folder::Where::Installed;
        location.installed = installed.path().string() + "/";
        return location;
    }());
    audio::Sound sound;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(sound.open());
    const std::vector<std::string> lines = outputLines(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("No sound for data/sounds/thrust.wav, data/sounds/countdown_tick.wav, "
                             "data/sounds/countdown_last.wav, data/sounds/new_best.wav: ",
                             0),
              0u)
        << lines[0];

    SDL_LockAudio();
    sound.thrust(true);
    sound.countdownStep(2);
    sound.newBest();
    EXPECT_EQ(sound.soundsPlaying(), 0);
    sound.crash();
    EXPECT_EQ(sound.soundsPlaying(), 1);
    SDL_UnlockAudio();
}
