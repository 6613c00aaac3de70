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
    // The two outputs of the engine's sound that the service plays through, each with its own mute.
    struct SfxSource {
        Sound& sound;
        void PlayOneShot(std::string_view clip, float volume) const;
        void SetMute(bool mute) const;
    };
    struct MusicSource {
        Sound& sound;
        // Fades out what plays, then fades the clip in; an empty clip leaves silence.
        void Switch(std::string_view clip, float volume, float fadeOut, float fadeIn) const;
        void FadeOut(float seconds) const;
        void SetMute(bool mute) const;
    };

    static AudioService* Current();
    // True when the asset played less than the guard ago; otherwise the asset is stamped now.
    bool IsSfxOnCooldown(const void* asset);
    void ApplySwitches();

    SfxSource _sfxSource;
    MusicSource _musicSource;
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
