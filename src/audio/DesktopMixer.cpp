/*
 * Loads SDL_mixer on the desktop at run time and fills a Mixer with its calls. The first call to
 * mixer() opens the library and looks up each function by name. Later calls reuse that outcome,
 * success or failure, without trying again. Two of the table's entries are local wrappers over the
 * library's underlying functions, because the header offers those calls only as macros.
 */
#include <dlfcn.h>

#include "audio/Mixer.h"

namespace audio {

namespace {

// The shared-object name dlopen looks for; it also names the library in the messages for missing
// symbols.
constexpr const char* kLibrary = "libSDL_mixer-1.2.so.0";

// Two of the calls are macros in SDL_mixer 1.2's header, over these functions.
using LoadWavRw = Mix_Chunk* (*)(SDL_RWops*, int);
using PlayChannelTimed = int (*)(int, Mix_Chunk*, int, int);
LoadWavRw loadWavRw = nullptr;
PlayChannelTimed playChannelTimed = nullptr;

Mix_Chunk* loadWav(const char* file) {
    SDL_RWops* from = SDL_RWFromFile(file, "rb");
    return from != nullptr ? loadWavRw(from, 1) : nullptr;
}

int playChannel(int channel, Mix_Chunk* chunk, int loops) {
    return playChannelTimed(channel, chunk, loops, -1);
}

template <typename Function>
bool find(void* library, const char* name, Function& function, std::string& why) {
    // When the symbol is missing, the pointer is left null and `why` names the symbol.
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        why = std::string(kLibrary) + " has no " + name;
        return false;
    }
    return true;
}

}  // namespace

const Mixer* mixer(std::string& why) {
    static Mixer calls;
    static bool loaded = false;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        // Kept for the rest of the run: unloading the sound servers' libraries is not worth the
        // trouble it can bring.
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* error = dlerror();
            failure = error != nullptr ? error : kLibrary;
        } else {
            // The && chain stops at the first missing symbol, so `failure` names only that one and
            // any later pointers stay unset.
            loaded = find(library, "Mix_OpenAudio", calls.openAudio, failure) &&
                     find(library, "Mix_CloseAudio", calls.closeAudio, failure) &&
                     find(library, "Mix_AllocateChannels", calls.allocateChannels, failure) &&
                     find(library, "Mix_ReserveChannels", calls.reserveChannels, failure) &&
                     find(library, "Mix_LoadWAV_RW", loadWavRw, failure) &&
                     find(library, "Mix_FreeChunk", calls.freeChunk, failure) &&
                     find(library, "Mix_PlayChannelTimed", playChannelTimed, failure) &&
                     find(library, "Mix_HaltChannel", calls.haltChannel, failure) &&
                     find(library, "Mix_Playing", calls.playing, failure);
            calls.loadWav = loadWav;
            calls.playChannel = playChannel;
        }
    }
    // A failed load is reported on every call, with the reason from the first attempt.
    if (!loaded) {
        why = failure;
        return nullptr;
    }
    return &calls;
}

}  // namespace audio
