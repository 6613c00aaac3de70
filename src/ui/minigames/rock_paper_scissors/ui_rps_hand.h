#pragma once
// One of the two hands of the hand game: it bobs and rocks while waiting for a pick, shows the hand that
// was played, and punches when the round is played. Everything runs in real time, since the battle is
// paused behind the panel, and every tween ends with the hand.

#include "defs/stages/predefined_rps_play.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec2.hpp>

#include <string>

namespace quorvane {

class Image;
class RectTransform;
class TweenRunner;

class UIRPSHand : public Component {
  public:
    struct Sprites {
        std::string defaultSprite, rockSprite, paperSprite, scissorsSprite;
    };
    struct Settings {
        float animationDuration = 0.3f;
        float positionAmplitude = 50;
        float rotationAmplitude = 15;
        float punchScaleAmount = 0.2f;
        float punchRotationAmount = -5;
        float punchDuration = 0.3f;
        std::string swooshSfx = "whoosh";
    };

    UIRPSHand(RectTransform& container, Image& handImage, Sprites sprites, Settings settings)
        : _container(container), _handImage(handImage), _sprites(std::move(sprites)), _settings(settings) {}
    UIRPSHand(RectTransform& container, Image& handImage, Sprites sprites)
        : UIRPSHand(container, handImage, std::move(sprites), Settings()) {}

    void StartAnimation();
    void PlayPunchAnimation();
    void SetChoiceSprite(RPSChoice choice);
    void ResetToDefault();
    void KillAllTweens();
    void RestoreInitialState();

    void OnDestroyed() override { KillAllTweens(); }

  private:
    void CaptureInitialState();
    TweenRunner* Tweens() const;

    RectTransform& _container;
    Image& _handImage;
    Sprites _sprites;
    Settings _settings;
    glm::vec2 _initialPosition{0};
    float _initialRotation = 0;
    bool _isInitialized = false;
    TweenHandle _position, _rotation, _punchScale, _punchRotation;
};

}  // namespace quorvane
