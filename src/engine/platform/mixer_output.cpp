/*
 * Plays named clips through SDL_mixer. OpenMixerOutput starts SDL audio, the Ogg decoder and the
 * device, and makes a MixerOutput only if that worked; its destructor undoes those steps in
 * reverse. Load merely records a path under a name, and the first play decodes it into a cache
 * that lasts as long as the object.
 */
#include "engine/platform/mixer_output.h"

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>

namespace quorvane {
namespace {

constexpr int kChannels = 24;  // overlapping effects; the oldest is cut when all are busy

// Adding a half rounds to the nearest step: 0.7 of 128 is 89.6, which gives 90 where plain
// truncation would give 89.
int MixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

class MixerOutput final : public AudioOutput {
  public:
    // Playback stops before the clips it reads are freed, and they are freed before the device
    // closes. Null entries are clips that failed to decode.
    ~MixerOutput() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, chunk] : _chunks)
            if (chunk)
                Mix_FreeChunk(chunk);
        for (auto& [name, music] : _tracks)
            if (music)
                Mix_FreeMusic(music);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Load(const std::string& name, const std::string& path) override {
        // Opened only to learn now whether the file can be read; nothing is decoded yet.
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (file == nullptr) {
            log::Warn("[Sound] Cannot open {}: {}", path, SDL_GetError());
            return false;
        }
        SDL_RWclose(file);
        _paths[name] = path;
        return true;
    }

    void PlayEffect(const std::string& name, float volume) override {
        Mix_Chunk* chunk = ChunkOf(name);
        if (chunk == nullptr)
            return;
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) {
            // Frees the channel that has played longest, so the second try can take it.
            Mix_HaltChannel(Mix_GroupOldest(-1));
            channel = Mix_PlayChannel(-1, chunk, 0);
        }
        // A channel keeps the volume of its last effect, so it is set at each play, once the
        // channel is known.
        if (channel >= 0)
            Mix_Volume(channel, MixerVolume(volume));
    }

    void StopEffects() override { Mix_HaltChannel(-1); }

    void PlayMusic(const std::string& name) override {
        // Loops until stopped. An unknown or undecodable name leaves the current music playing.
        if (Mix_Music* music = TrackOf(name))
            Mix_PlayMusic(music, -1);
    }

    void StopMusic() override { Mix_HaltMusic(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

  private:
    // Effects are decoded whole, for instant starts; music streams from its file. Each is read on first
    // use, as the one kind it is used as, and a clip that cannot be decoded is reported once.
    Mix_Chunk* ChunkOf(const std::string& name) {
        // A null found here is a decode that failed before, which is not tried again.
        if (auto found = _chunks.find(name); found != _chunks.end())
            return found->second;
        // Tested first because indexing the map would insert an empty path. The miss is not
        // cached, so a later Load makes the name playable.
        if (!_paths.contains(name))
            return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(_paths[name].c_str());
        if (chunk == nullptr)
            log::Warn("[Sound] Cannot decode {}: {}", name, Mix_GetError());
        return _chunks[name] = chunk;
    }
    Mix_Music* TrackOf(const std::string& name) {
        if (auto found = _tracks.find(name); found != _tracks.end())
            return found->second;
        if (!_paths.contains(name))
            return nullptr;
        Mix_Music* music = Mix_LoadMUS(_paths[name].c_str());
        if (music == nullptr)
            log::Warn("[Sound] Cannot decode {}: {}", name, Mix_GetError());
        return _tracks[name] = music;
    }

    std::map<std::string, std::string> _paths;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::string, Mix_Music*> _tracks;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenMixerOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Info("[Sound] No sound device ({}); playing silently", SDL_GetError());
        return nullptr;
    }
    // Mix_Init returns the formats that are ready, so the Ogg bit is tested. Without it the device
    // is never opened.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Info("[Sound] No sound device ({}); playing silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Comes after Mix_OpenAudio, which sets up the mixer's default number of channels.
    Mix_AllocateChannels(kChannels);
    return std::make_unique<MixerOutput>();
}

}  // namespace quorvane
