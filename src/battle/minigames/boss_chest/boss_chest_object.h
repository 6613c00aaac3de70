#pragma once
// The chest a boss leaves on the field (content/templates/pickups/boss_chest.json): its picture with a
// shadow, and the short consume animation the boss-chest state plays before the rune offer. The chest
// swells, then rattles about the vertical axis with its sound, drawn above the field; the animation runs
// on game time and ends with the chest.

#include "core/sound/sound_data.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace quorvane {

class Camera;
class SpriteRenderer;

class BossChestObject : public Component {
  public:
    void Start() override;
    void OnDestroyed() override;

    void SetCamera(Camera* camera) { _mainCamera = camera; }
    Camera* MainCamera() const { return _mainCamera; }

    void PlayConsume(std::function<void()> onComplete);
    bool IsConsuming() const { return _consume.IsActive(); }

  private:
    void FindParts();

    float _scaleDuration = 0.25f;
    float _targetScale = 1.5f;
    Ease _scaleEase = Ease::OutBack;
    float _shakeAngle = 15;
    float _shakeDuration = 0.1f;
    int _shakeLoops = 6;
    Ease _shakeEase = Ease::InOutSine;
    SoundData _shakeSound;
    int _consumeSortingOrder = 1000;
    SpriteRenderer* _spriteRenderer = nullptr;
    SpriteRenderer* _shadow = nullptr;
    Camera* _mainCamera = nullptr;
    TweenHandle _consume;
    BOOST_DESCRIBE_CLASS(BossChestObject, (Component), (), (),
                         (_scaleDuration, _targetScale, _shakeAngle, _shakeDuration, _shakeLoops, _shakeSound,
                          _consumeSortingOrder))
};

}  // namespace quorvane
