#pragma once
// Plays every sound of the game through the engine's sound: one-shot effects, each asset held back for a
// tenth of a second after it played so that a burst of the same sound stays one, and one music track at
// a time, faded out and in on every switch. The player's switches mute effects and music.
//
// Calls are static and act on the service made last, so that any code can play a sound; a sound asked
// for with no service alive plays nothing. Times are real time: fades end and guards pass during a pause.

#include "engine/base/event.h"

#include <string_view>
#include <unordered_map>

namespace quorvane {

class SettingService;
class Sound;
struct SoundBundleData;
struct SoundData;

class AudioService {
  public:
    static constexpr double SFX_COOLDOWN_SECONDS = 0.1;

    AudioService(Sound& sound, SettingService& settings, float musicFadeOutDuration = 0.25f,
                 float musicFadeInDuration = 0.5f);
    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    static void PlaySfx(const SoundData* sound);
    static void PlaySfx(const SoundBundleData* bundle);
    // Without a guard.
    static void PlaySfxOneShot(std::string_view clip, float volume);
    static void PlayMusic(const SoundData* music);
    // Fades to silence; the track runs on silently, so the next switch still fades out first.
    static void StopMusic();
    // The music last asked for, to put it back after a boss fight.
    static const SoundData* GetCurrentMusicSoundData();

  private:
    static AudioService* Current();
    // True when the asset played less than the guard ago; otherwise the asset is stamped now.
    bool IsSfxOnCooldown(const void* asset);
    void ApplySwitches();

    Sound& _sound;
    SettingService& _settingService;
    float _musicFadeOutDuration;
    float _musicFadeInDuration;
    // By the asset's identity, looked up only, never walked.
    std::unordered_map<const void*, double> _lastSfxPlayTimeByAssetId;
    const SoundData* _currentMusicData = nullptr;
    Connections _connections;
    AudioService* _previous;
};

}  // namespace quorvane
