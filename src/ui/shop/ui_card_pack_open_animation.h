#pragma once
// The first half of a card-pack reveal: the closed pack drops in from above, lands with squash and
// stretch, shakes in bursts while its outline brightens, may draw in a charge of streaks and dots, and
// splits into two halves that fly apart. At the split it calls back, and the caller starts the card's
// reveal. The pack skin of the pack's rarity decides every step, built as one timeline on game time.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/shop/card_pack_animation_config.h"
#include "ui/shop/ui_effect_pool.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace quorvane {

class Image;
class Node;
class Sequence;
class Shadow;
class Tween;
class TweenRunner;
class UILineStreak;

class UICardPackChargeEffect : public Component {
  public:
    static constexpr float MIN_INTERVAL_FACTOR = 0.1f;

    struct Parts {
        UILineStreak& streakTemplate;
        Image& dotTemplate;
        std::function<UILineStreak&()> makeStreak;
        std::function<Image&()> makeDot;
    };
    explicit UICardPackChargeEffect(Parts parts);

    // A timeline over the duration, not started on its own: the caller inserts it into its own.
    Sequence& Play(const CardPackSkinData& skin, const CardPackArtData& art, float duration);
    void ResetView();

    // The streaks of the last play: when each starts and how long it lives.
    const std::vector<float>& StreakSpawnTimes() const { return _streakSpawnTimes; }
    const std::vector<float>& StreakLifetimes() const { return _streakLifetimes; }
    static std::size_t StreakPoolSize(const CardPackSkinData& skin);
    static std::size_t DotPoolSize(const CardPackSkinData& skin);
    std::size_t StreaksMade() const { return _streaks.Size(); }
    std::size_t DotsMade() const { return _dots.Size(); }

  private:
    void BuildStreakTimeline(const CardPackSkinData& skin, float duration);

    Parts _parts;
    UIEffectPool<UILineStreak> _streaks;
    UIEffectPool<Image> _dots;
    std::vector<float> _streakSpawnTimes, _streakLifetimes;
};

class UICardPackOpenAnimation : public Component {
  public:
    using SfxPlayer = std::function<void(const SoundData&)>;

    struct Parts {
        Node& container;  // moves and squashes
        Node& shake;      // turns and pulses
        Image& center;    // the closed pack
        Shadow& outlineShadow;
        Shadow& glowShadow;
        Image& up;
        Image& down;
        Image& spot;
        UICardPackChargeEffect& charge;
        Node* impactShakeTarget = nullptr;
        SoundData appearSfx;
    };
    UICardPackOpenAnimation(Parts parts, const CardPackAnimationConfig& config);

    const CardPackAnimationConfig& Config() const { return *_config; }
    void SetConfig(const CardPackAnimationConfig& config) { _config = &config; }
    // Every sound of the animation goes through this; the audio service by default.
    void SetSfxPlayer(SfxPlayer player) { _sfxPlayer = std::move(player); }

    void Play(RarityType packRarity, std::function<void()> onSplit);
    void ResetView();
    void OnDisabled() override { ResetView(); }

    // When the pack of that skin splits, from the start of its timeline.
    static float SplitTime(const CardPackSkinData& skin);
    // The angles of the shake's steps, in order, signs included.
    static std::vector<float> ShakeAngles(const CardPackSkinData& skin);
    bool IsPlaying() const { return _sequence.IsActive(); }

  private:
    struct ShakeTimes {
        float end = 0;          // the kick has settled
        float chargeStart = 0;  // the burst the charge starts with
    };
    ShakeTimes BuildShake(Sequence& sequence, TweenRunner& tweens, const CardPackSkinData& skin);
    void SetGlowAlpha(float alpha);
    void Split(const std::function<void()>& onSplit);

    Parts _parts;
    const CardPackAnimationConfig* _config;
    SfxPlayer _sfxPlayer;
    TweenHandle _sequence;
    Color _glowColor = Color::White();
    float _glowBaseSize = 0;
    glm::vec3 _impactShakeBasePosition{0.0f};
    glm::vec3 _impactShakeBaseScale{1.0f};
};

}  // namespace quorvane
