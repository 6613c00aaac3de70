#include "core/sound/audio_service.h"

#include "core/settings/setting_service.h"
#include "core/sound/sound_data.h"
#include "engine/audio/sound.h"

namespace quorvane {
namespace {

AudioService* instance = nullptr;

}  // namespace

void AudioService::SfxSource::PlayOneShot(std::string_view clip, float volume) const {
    sound.PlayEffect(clip, volume);
}

void AudioService::SfxSource::SetMute(bool mute) const {
    sound.SetEffectsMuted(mute);
}

void AudioService::MusicSource::Switch(std::string_view clip, float volume, float fadeOut,
                                       float fadeIn) const {
    sound.PlayMusic(clip, volume, fadeOut, fadeIn);
}

void AudioService::MusicSource::FadeOut(float seconds) const {
    sound.StopMusic(seconds);
}

void AudioService::MusicSource::SetMute(bool mute) const {
    sound.SetMusicMuted(mute);
}

AudioService::AudioService(Sound& sound, SettingService& settings, float musicFadeOutDuration,
                           float musicFadeInDuration)
    : _sfxSource{sound},
      _musicSource{sound},
      _settingService(settings),
      _musicFadeOutDuration(musicFadeOutDuration),
      _musicFadeInDuration(musicFadeInDuration),
      _previous(instance) {
    instance = this;
    // The guard here is per asset; the engine's own, per clip, would hold back a second asset of one clip.
    sound.SetRepeatGap(0);
    _connections += _settingService.OnSfxActiveChanged.Connect([this] { ApplySwitches(); });
    _connections += _settingService.OnMusicActiveChanged.Connect([this] { ApplySwitches(); });
    ApplySwitches();
}

AudioService::~AudioService() {
    if (instance == this)
        instance = _previous;
}

AudioService* AudioService::Current() {
    return instance;
}

void AudioService::ApplySwitches() {
    _sfxSource.SetMute(!_settingService.IsSfxActive());
    _musicSource.SetMute(!_settingService.IsMusicActive());
}

bool AudioService::IsSfxOnCooldown(const void* asset) {
    const double now = _sfxSource.sound.Now();
    auto [entry, added] = _lastSfxPlayTimeByAssetId.try_emplace(asset, now);
    if (added)
        return false;
    // A held-back call leaves the stamp alone, so a steady stream still plays every tenth of a second.
    // Frame times summed in doubles fall a hair short of a tenth; a nanosecond's grace keeps 0.1 s after.
    if (now - entry->second < SFX_COOLDOWN_SECONDS - 1e-9)
        return true;
    entry->second = now;
    return false;
}

void AudioService::PlaySfx(const SoundData* sound) {
    AudioService* self = Current();
    if (self == nullptr || sound == nullptr || self->IsSfxOnCooldown(sound))
        return;
    self->_sfxSource.PlayOneShot(sound->audioClip.name, sound->volume);
}

void AudioService::PlaySfx(const SoundBundleData* bundle) {
    AudioService* self = Current();
    if (self == nullptr || bundle == nullptr || self->IsSfxOnCooldown(bundle))
        return;
    if (auto clip = bundle->GetRandomClip())
        self->_sfxSource.PlayOneShot(clip->name, bundle->volume);
}

void AudioService::PlaySfxOneShot(std::string_view clip, float volume) {
    if (AudioService* self = Current())
        self->_sfxSource.PlayOneShot(clip, volume);
}

void AudioService::PlayMusic(const SoundData* music) {
    AudioService* self = Current();
    if (self == nullptr)
        return;
    self->_currentMusicData = music;
    // No asset or no clip: the old track fades out and silence follows.
    const std::string_view clip =
        music != nullptr ? std::string_view(music->audioClip.name) : std::string_view();
    self->_musicSource.Switch(clip, music != nullptr ? music->volume : 0, self->_musicFadeOutDuration,
                              self->_musicFadeInDuration);
}

void AudioService::StopMusic() {
    if (AudioService* self = Current())
        self->_musicSource.FadeOut(self->_musicFadeOutDuration);
}

const SoundData* AudioService::GetCurrentMusicSoundData() {
    AudioService* self = Current();
    return self != nullptr ? self->_currentMusicData : nullptr;
}

}  // namespace quorvane
