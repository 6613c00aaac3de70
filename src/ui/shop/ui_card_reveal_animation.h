#pragma once
// The second half of a card-pack reveal: once the pack has split, the drawn card pops out with a scale
// overshoot, a glow and a light sweep, while lines, sparks, a flash, a glow burst, a shockwave ring,
// flames and embers burst round it and stars twinkle about it; then it bobs until it is dismissed with a
// grow and a shrink. The card skin of the card's rarity decides all of it, so a rarer card gets a bigger
// show by data alone. Everything runs on game time; its randomness is cosmetic, from the scene's tween
// generator.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/shop/card_pack_animation_config.h"
#include "ui/shop/ui_effect_pool.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace quorvane {

class CanvasGroup;
class Image;
class Node;
class Sequence;
class Shadow;
class TweenRunner;
class UILineStreak;

class UICardExplosionEffect : public Component {
  public:
    struct Parts {
        UILineStreak& lineTemplate;
        Image& sparkTemplate;
        Image& flash;
        Image& burstGlow;
        // Copies of the templates, under the same parent.
        std::function<UILineStreak&()> makeLine;
        std::function<Image&()> makeSpark;
    };
    explicit UICardExplosionEffect(Parts parts);

    void Play(const CardRevealSkinData& skin, const CardPackArtData& art);
    void ResetView();
    void OnDisabled() override { ResetView(); }

    // How many lines and sparks the last play used, for tests and the pools' growth.
    std::size_t LinesUsed() const { return _linesUsed; }
    std::size_t SparksUsed() const { return _sparksUsed; }
    std::size_t LinePoolSize() const { return _lines.Size(); }
    std::size_t SparkPoolSize() const { return _sparks.Size(); }

  private:
    void Show(Sequence& sequence, Node& node, float from, float until);

    Parts _parts;
    UIEffectPool<UILineStreak> _lines;
    UIEffectPool<Image> _sparks;
    TweenHandle _sequence;
    std::size_t _linesUsed = 0, _sparksUsed = 0;
};

class UICardStarsEffect : public Component {
  public:
    static constexpr int SPAWN_ATTEMPTS = 24;

    struct Parts {
        Node& container;  // scaled in and out as one
        std::vector<Image*> bigStars;
        std::vector<Shadow*> bigStarGlows;  // same order; an entry may be null
        std::vector<Image*> smallStars;
        std::function<Image&()> makeTwinkleStar;  // a copy of the first big star
    };
    explicit UICardStarsEffect(Parts parts);

    void Play(const CardRevealSkinData& skin, const CardPackArtData& art);
    void Hide(const CardRevealSkinData& skin);
    void ResetView();
    void OnDisabled() override { ResetView(); }

    std::size_t TwinkleStarCount() const { return _twinkleStars.Size(); }
    const std::vector<glm::vec2>& TwinklePositions() const { return _twinklePositions; }

  private:
    void PlayPulsing(const CardRevealSkinData& skin, const CardPackArtData& art, TweenRunner& tweens);
    void PlayTwinkling(const CardRevealSkinData& skin, const CardPackArtData& art, TweenRunner& tweens);
    void PlaySmallStars(const CardRevealSkinData& skin, const CardPackArtData& art, TweenRunner& tweens);
    glm::vec2 PickFreePosition(const CardRevealSkinData& skin, std::size_t index, TweenRunner& tweens) const;

    Parts _parts;
    std::vector<glm::vec2> _bigStarPositions;
    UIEffectPool<Image> _twinkleStars;
    std::vector<glm::vec2> _twinklePositions;
    std::vector<TweenHandle> _starLoops;
    TweenHandle _visibilityTween;
};

class UICardRevealAnimation : public Component {
  public:
    struct Parts {
        Node& card;  // the card face
        Node& glow;
        CanvasGroup& glowCanvasGroup;
        Image& spotImage;
        Image& raysImage;
        Node& flare;
        Shadow* frameShadow = nullptr;
        UICardExplosionEffect& explosion;
        UICardStarsEffect& stars;
    };
    UICardRevealAnimation(Parts parts, const CardPackAnimationConfig& config)
        : _parts(parts), _config(&config) {}

    const CardPackAnimationConfig& Config() const { return *_config; }
    void SetConfig(const CardPackAnimationConfig& config) { _config = &config; }

    void PlayAppear(RarityType cardRarity, std::function<void()> onCompleted);
    void PlayIdle();
    void PlayDisappear(std::function<void()> onCompleted);
    void ResetView();
    void OnDisabled() override { ResetView(); }

  private:
    void PlayRays(TweenRunner& tweens);

    Parts _parts;
    const CardPackAnimationConfig* _config;
    const CardRevealSkinData* _skin = nullptr;
    TweenHandle _sequence, _idleSequence, _raysTween;
};

}  // namespace quorvane
