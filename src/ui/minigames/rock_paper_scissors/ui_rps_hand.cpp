/*
 * Moves one hand by tweens that start from a remembered rest pose. StartAnimation and
 * PlayPunchAnimation share one opening: capture the pose if that has not happened yet, kill what
 * is running, restore the pose, then start new tweens. This keeps the idle bob and the punch from
 * running together and stops offsets from adding up over the rounds. The sprite is set separately
 * and does not touch the motion.
 */
#include "ui/minigames/rock_paper_scissors/ui_rps_hand.h"

#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane {

TweenRunner* UIRPSHand::Tweens() const {
    return GetScene().Service<TweenRunner>();
}

void UIRPSHand::CaptureInitialState() {
    // The pose is taken once, at first use. Taking it again could catch the hand in mid-tween and
    // make that its new rest.
    if (_isInitialized)
        return;
    _initialPosition = _container.AnchoredPosition();
    _initialRotation = _container.Rotation();
    _isInitialized = true;
}

// Kills no tweens itself, so call KillAllTweens first or a running one moves the hand away again.
// The scale returns to 1, not to a captured value.
void UIRPSHand::RestoreInitialState() {
    CaptureInitialState();
    _container.SetAnchoredPosition(_initialPosition);
    _container.SetRotation(_initialRotation);
    _container.GetNode().SetLocalScale(glm::vec3(1));
}

void UIRPSHand::KillAllTweens() {
    _position.Kill();
    _rotation.Kill();
    _punchScale.Kill();
    _punchRotation.Kill();
}

void UIRPSHand::StartAnimation() {
    CaptureInitialState();
    KillAllTweens();
    RestoreInitialState();
    TweenRunner* tweens = Tweens();
    if (tweens == nullptr)
        return;
    RectTransform& rect = _container;
    const glm::vec2 raised = _initialPosition + glm::vec2(0, _settings.positionAmplitude);
    // An endless yoyo: with the default amplitude of 50 and 0.3 seconds, the hand is 50 up at 0.3
    // and back at rest at 0.6. It does not end by itself, so it runs until KillAllTweens.
    _position = tweens
                    ->To<glm::vec2>([&rect] { return rect.AnchoredPosition(); },
                                    [&rect](const glm::vec2& at) { rect.SetAnchoredPosition(at); }, raised,
                                    _settings.animationDuration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetUnscaled()
                    .SetOwner(*this);
    _rotation =
        tweens->Rotate(_container.GetNode(), {0, 0, _settings.rotationAmplitude}, _settings.animationDuration)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetUnscaled()
            .SetOwner(*this);
}

void UIRPSHand::PlayPunchAnimation() {
    CaptureInitialState();
    KillAllTweens();
    RestoreInitialState();
    // Played before the runner is looked up, so the swoosh is heard even when there is no runner
    // to punch with.
    if (Sound* sound = GetScene().Service<Sound>(); sound != nullptr && !_settings.swooshSfx.empty())
        sound->PlayEffect(_settings.swooshSfx);
    TweenRunner* tweens = Tweens();
    if (tweens == nullptr)
        return;
    _punchScale = tweens
                      ->PunchScale(_container.GetNode(), glm::vec3(_settings.punchScaleAmount),
                                   _settings.punchDuration, 6, 0.5f)
                      .SetUnscaled()
                      .SetOwner(*this);
    _punchRotation = tweens
                         ->PunchRotation(_container.GetNode(), {0, 0, _settings.punchRotationAmount},
                                         _settings.punchDuration, 6, 0.5f)
                         .SetUnscaled()
                         .SetOwner(*this);
}

void UIRPSHand::SetChoiceSprite(RPSChoice choice) {
    switch (choice) {
        case RPSChoice::Rock:
            _handImage.SetSprite(_sprites.rockSprite);
            return;
        case RPSChoice::Paper:
            _handImage.SetSprite(_sprites.paperSprite);
            return;
        case RPSChoice::Scissors:
            _handImage.SetSprite(_sprites.scissorsSprite);
            return;
    }
    // Reached only by a value outside the three cases, as each of them returns.
    ResetToDefault();
}

void UIRPSHand::ResetToDefault() {
    _handImage.SetSprite(_sprites.defaultSprite);
}

}  // namespace quorvane
