/*
 * Keeps a clock, a history of effects and the state of one music track, and sends the output what
 * should be heard. PlayMusic parks a new track in _next and fades the current one out; Update, on
 * finishing that fade, hands the parked track to StartMusic, which fades it in. Only Update moves
 * _now, so repeat gaps and timed fades stand still unless it is called.
 */
#include "engine/audio/sound.h"

#include "engine/base/log.h"
#include "engine/platform/contained_path.h"

#include <algorithm>

namespace quorvane {

Sound::Sound(std::string folder, std::unique_ptr<AudioOutput> output)
    : _folder(std::move(folder)), _output(std::move(output)) {}

Sound::~Sound() = default;

// Remembers failure as well as success, so a name reaches Load at most once.
bool Sound::Ready(const std::string& clip) {
    if (!_output || _loaded.contains(clip))
        return _output != nullptr;
    if (_missing.contains(clip))
        return false;
    if (!IsContainedName(clip)) {
        log::Error("[Sound] '{}': a sound's name stays inside the sound folder", clip);
        _missing.insert(clip);
        return false;
    }
    if (_output->Load(clip, _folder + "/" + clip + ".ogg")) {
        _loaded.insert(clip);
        return true;
    }
    _missing.insert(clip);  // reported once; later plays are silent
    return false;
}

bool Sound::PlayEffect(std::string_view clip, float volume) {
    if (clip.empty())
        return false;
    std::string name(clip);
    // A held-back request leaves _lastPlayed as it was, so the gap runs from the last accepted
    // play: with 0.06, requests at 0, 0.04 and 0.08 play at 0 and 0.08.
    if (auto last = _lastPlayed.find(name); last != _lastPlayed.end() && _now - last->second < _repeatGap)
        return false;
    _lastPlayed[name] = _now;
    ++_effectCount;
    _recent.push_back({name, volume, _now, _effectsMuted});
    if (_recent.size() > kHistory)
        _recent.pop_front();
    if (!_effectsMuted && Ready(name))
        _output->PlayEffect(name, std::clamp(volume, 0.0f, 1.0f));
    return true;
}

void Sound::PlayMusic(std::string_view clip, float volume, float fadeOut, float fadeIn) {
    Pending next{std::string(clip), volume, fadeIn};
    if (!_music.playing) {
        StartMusic(next);
        return;
    }
    // A track already waiting is replaced, so the latest request wins.
    _next = std::move(next);
    FadeMusicTo(0, fadeOut);
}

void Sound::StopMusic(float fadeOut) {
    // Without this, a waiting track would start when the fade ends.
    _next.reset();
    if (_music.playing)
        FadeMusicTo(0, fadeOut);
}

void Sound::StartMusic(const Pending& next) {
    _fade.reset();
    if (_output && _music.playing)
        _output->StopMusic();
    _music = {next.clip, 0, false};
    if (next.clip.empty())
        return;
    _music.playing = true;
    if (Ready(next.clip))
        _output->PlayMusic(next.clip);
    ApplyMusicVolume();
    FadeMusicTo(next.volume, next.fadeIn);
}

// Starts from the volume reached so far, so a fade cut short continues without a jump. With no
// duration, Update(0) finishes it before this returns.
void Sound::FadeMusicTo(float volume, double duration) {
    _fade = Fade{_music.volume, volume, duration, 0};
    if (duration <= 0)
        Update(0);
}

void Sound::Update(double unscaledDelta) {
    _now += unscaledDelta;
    if (!_fade)
        return;
    _fade->elapsed += unscaledDelta;
    const double t = _fade->duration > 0 ? std::min(1.0, _fade->elapsed / _fade->duration) : 1.0;
    // Going from 1 to 0 over 0.25 s, after 0.1 s t is 0.4 and the volume 0.6.
    _music.volume = static_cast<float>(_fade->from + (_fade->to - _fade->from) * t);
    ApplyMusicVolume();
    if (t < 1.0)
        return;
    _fade.reset();
    if (_next) {
        // Taken out first: starting may set a new fade and a new pending track.
        Pending next = std::move(*_next);
        _next.reset();
        StartMusic(next);
    }
}

void Sound::SetEffectsMuted(bool muted) {
    _effectsMuted = muted;
    if (muted && _output)
        _output->StopEffects();
}

void Sound::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    ApplyMusicVolume();
}

void Sound::ApplyMusicVolume() {
    if (_output)
        _output->SetMusicVolume(_musicMuted ? 0.0f : std::clamp(_music.volume, 0.0f, 1.0f) * kMusicMix);
}

}  // namespace quorvane
