/*
 * In the browser, SDL_mixer's calls are built in, so the Mixer table is filled once from them,
 * `why` is never set and the result is never null.
 */
#include "audio/Mixer.h"

namespace audio {

const Mixer* mixer(std::string& /*why*/) {
    static const Mixer calls = {
        Mix_OpenAudio,
        Mix_CloseAudio,
        Mix_AllocateChannels,
        Mix_ReserveChannels,
        [](const char* file) { return Mix_LoadWAV(file); },
        Mix_FreeChunk,
        [](int channel, Mix_Chunk* chunk, int loops) {
            return Mix_PlayChannel(channel, chunk, loops);
        },
        Mix_HaltChannel,
        Mix_Playing,
    };
    return &calls;
}

}  // namespace audio
