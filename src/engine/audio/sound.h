#pragma once
// Every sound of the game: overlapping one-shot effects and one music track with fades, each kind with
// its own mute. Clips are named by file, without the extension ("coin" is coin.ogg in the sound folder).
//
// With no device (or headless) nothing is heard, but everything is kept track of as if it were: which
// effects would have played, at what volume, and what the music is doing. That is also what tests read.
// Muted sounds count as played too, so a mute changes what is heard and nothing else.
//
// Time is unscaled: fades finish and repeat gaps pass while the game is paused.

#include "engine/audio/audio_output.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quorvane {

struct EffectPlay {
    std::string clip;
    float volume = 1;
    double time = 0;  // Sound's own clock when it played
    bool muted = false;
};

struct MusicState {
    std::string clip;  // the track in the source, empty for none
    float volume = 0;  // before the music mix and the mute
    bool playing = false;
};

class Sound {
  public:
    // Music sits under the effects, at about a third of their level.
    static constexpr float kMusicMix = 0.35f;
    // An effect asked for again sooner than this is held back, so a volley of hits stays one sound.
    static constexpr double kRepeatGap = 0.06;
    static constexpr float kFadeOut = 0.25f;
    static constexpr float kFadeIn = 0.5f;

    // A null output gives silent bookkeeping.
    Sound(std::string folder, std::unique_ptr<AudioOutput> output);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool HasDevice() const { return _output != nullptr; }

    // False when held back by the repeat gap.
    bool PlayEffect(std::string_view clip, float volume = 1);
    // Fades out what plays (when something does), then fades the new track in; an empty clip leaves
    // silence after the fade-out.
    void PlayMusic(std::string_view clip, float volume = 1, float fadeOut = kFadeOut, float fadeIn = kFadeIn);
    // Fades to silence; the track runs on silently, so a later switch still fades out before it starts.
    void StopMusic(float fadeOut = kFadeOut);

    void SetEffectsMuted(bool muted);
    void SetMusicMuted(bool muted);
    bool EffectsMuted() const { return _effectsMuted; }
    bool MusicMuted() const { return _musicMuted; }
    // Zero lets every repeat through, for callers that keep a gap of their own.
    void SetRepeatGap(double seconds) { _repeatGap = seconds; }

    // Moves the clock and the fades on; the loop calls it with each frame's unscaled time.
    void Update(double unscaledDelta);
    double Now() const { return _now; }

    const MusicState& Music() const { return _music; }
    // The most recent effects, oldest first, up to kHistory of them.
    static constexpr std::size_t kHistory = 256;
    const std::deque<EffectPlay>& RecentEffects() const { return _recent; }
    std::uint64_t EffectCount() const { return _effectCount; }

  private:
    struct Fade {
        float from = 0, to = 0;
        double duration = 0, elapsed = 0;
    };
    struct Pending {
        std::string clip;
        float volume = 1;
        float fadeIn = kFadeIn;
    };

    bool Ready(const std::string& clip);
    void StartMusic(const Pending& next);
    void FadeMusicTo(float volume, double duration);
    void ApplyMusicVolume();

    std::string _folder;
    std::unique_ptr<AudioOutput> _output;
    std::set<std::string, std::less<>> _loaded, _missing;
    std::unordered_map<std::string, double> _lastPlayed;  // looked up by name only, never walked
    double _now = 0;
    double _repeatGap = kRepeatGap;
    bool _effectsMuted = false;
    bool _musicMuted = false;
    MusicState _music;
    std::optional<Fade> _fade;
    std::optional<Pending> _next;  // starts when the fade-out ends
    std::deque<EffectPlay> _recent;
    std::uint64_t _effectCount = 0;
};

}  // namespace quorvane
