#pragma once
// One flight of one reward: up to thirteen copies of its icon burst out round the source, fall, and are
// drawn to the target as they age, fading at the very end. The reward is applied when the first icon
// lands, not the last; a flight cut short (its node hidden) applies it at once, so nothing is lost.
//
// It keeps to the clock it started on: a flight begun while the game is paused runs in unscaled time to
// its end, even if the game resumes.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "ui/rewards/shown_reward.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace quorvane {

class Image;
class RectTransform;

struct FloatingElementSettings {
    float defaultStartSize = 80;
    float spawnRadius = 50;
    float startSpeed = 3;
    float gravity = -9.81f;
    float lifetime = 1;
    Curve toTargetCurve{{{0.1f, 0, 0.008945662f, 0.008945662f, 1.0f / 3.0f, 0.6355315f}, {1, 1, 2, 2}}};
};

class UIFloatingElement : public Component {
  public:
    static constexpr int MAX_AMOUNT = 13;
    static constexpr float INTERVAL = 1.0f / 13.0f;
    static constexpr float UNITS_PER_SPEED = 100;
    static constexpr float FADE_START = 0.98f;

    using TargetCallback = std::function<void(const ShownReward&)>;

    explicit UIFloatingElement(FloatingElementSettings settings = {}) : _settings(std::move(settings)) {}

    // Source and target may be null; the finished callback hands the element back to its pool.
    void Play(ShownReward reward, TargetCallback onTargetReached, RectTransform* source,
              RectTransform* target, float iconSize, bool unscaled,
              std::function<void(UIFloatingElement&)> onFinished);
    bool IsPlaying() const { return _playing; }
    int IconCount() const { return _iconCount; }
    std::size_t LiveIcons() const { return _icons.size(); }

    void Update(float delta) override;
    void OnDisabled() override;

  private:
    struct Icon {
        Image* image;
        glm::vec2 start, direction;
        float spawnTime;
    };

    void Tick(float delta);
    void Spawn();
    void Reach();
    void Finish();

    FloatingElementSettings _settings;
    ShownReward _reward;
    TargetCallback _onTargetReached;
    std::function<void(UIFloatingElement&)> _onFinished;
    Handle<RectTransform> _source, _target;
    float _iconSize = 0;
    int _iconCount = 0;
    int _spawned = 0;
    float _elapsed = 0;
    bool _unscaled = false;
    bool _playing = false;
    std::vector<Icon> _icons;
    std::vector<Image*> _free;
};

}  // namespace quorvane
