/*
 * Plays a drawn talent's appearance and its flight into the grid. Configure fills in the texts and
 * stores the target and the landing callback, OnShow resets the container and starts the
 * appearance, and ClosePopup starts the flight instead of closing. Land then runs the callback and
 * closes through the base class. The _landing flag marks a flight under way, and OnHide stops the
 * tweens of both phases.
 */
#include "ui/talents/ui_talent_draw_popup.h"

#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/talents/talent_data.h"
#include "meta/talents/talent_runtime.h"
#include "ui/talents/ui_talent_upgrade_element.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

namespace quorvane {

void UITalentDrawAnimationEvents::PlayStartSound() {
    if (_appearSound != nullptr)
        AudioService::PlaySfx(_appearSound);
}

void UITalentDrawAnimationEvents::PlayShakeSound() {
    if (_shakeSound != nullptr)
        AudioService::PlaySfx(_shakeSound);
}

// The resting place is recorded before a flight has moved the container; OnShow returns to it.
void UITalentDrawPopup::OnCreated() {
    _defaultPosition = _parts.talentContainer.AnchoredPosition();
}

void UITalentDrawPopup::Configure(const TalentRuntime& talent, glm::vec2 targetPosition,
                                  std::function<void()> onLandingCompleted) {
    _parts.talent.Setup(talent);
    if (_parts.title != nullptr)
        _parts.title->SetText(talent.Data().Title());
    _parts.description.SetText(talent.Data().GetDescription(talent.LevelIndex()));
    _targetPosition = targetPosition;
    _onLandingCompleted = std::move(onLandingCompleted);
}

// The talent comes in turned and small, grows with a shake, and settles.
void UITalentDrawPopup::OnShow() {
    UIBasePopup::OnShow();
    _landing = false;
    _parts.background.GetNode().SetActive(true);
    _parts.descriptionContainer.SetActive(true);
    _parts.talentContainer.GetNode().SetActive(true);
    // The last flight left the container at a grid cell and shrunk to kMinimumScale, so position,
    // scale and rotation are all set again.
    _parts.talentContainer.SetAnchoredPosition(_defaultPosition);
    Node& container = _parts.talentContainer.GetNode();
    container.SetLocalScale(0.2f);
    _parts.talentContainer.SetRotation(-12);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        container.SetLocalScale(1.0f);
        return;
    }
    UITalentDrawAnimationEvents& events = _parts.events;
    Sequence& appear = tweens->CreateSequence();
    appear.AppendCallback([&events] { events.PlayStartSound(); });
    appear.Append(tweens->Scale(container, 1.0f, 0.35f).SetEase(Ease::OutBack));
    appear.AppendCallback([&events] { events.PlayShakeSound(); });
    appear.Append(tweens->ShakeRotation(container, 0.3f, {0, 0, 8}, 12));
    appear.AppendCallback([&events] { events.InvokeOnAnimationCompleted(); });
    _appear = appear.SetUnscaled().SetOwner(*this);
}

void UITalentDrawPopup::OnHide() {
    UIBasePopup::OnHide();
    for (TweenHandle* tween : {&_appear, &_move, &_rotate, &_scale})
        tween->Kill();
    // A flight cut short by hiding never reaches Land, and a flag left set would make the next
    // ClosePopup return at once.
    _landing = false;
}

// Closing is the flight; the popup closes for real once the talent has landed.
void UITalentDrawPopup::ClosePopup() {
    if (_landing)
        return;
    // The appearance drives the same scale and rotation as the flight and would pull against it if
    // the player closes early.
    _appear.Kill();
    _parts.background.GetNode().SetActive(false);
    _parts.descriptionContainer.SetActive(false);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        Land();
        return;
    }
    _landing = true;
    Node& container = _parts.talentContainer.GetNode();
    RectTransform& rect = _parts.talentContainer;
    const glm::vec2 from = rect.CanvasPosition();
    const glm::vec2 to = _targetPosition;
    _move = tweens
                ->Value<float>(
                    0, 1, kMoveSeconds,
                    [&rect, from, to](const float& t) { rect.SetCanvasPosition(glm::mix(from, to, t)); })
                .SetEase(Ease::InBack)
                .SetUnscaled()
                .SetOwner(*this);
    // Closing during the shake can catch the talent at any angle, so the turn to upright starts
    // from the present one.
    const float turned = rect.Rotation();
    _rotate = tweens
                  ->Value<float>(turned, 0, kRotationSeconds,
                                 [&rect](const float& degrees) { rect.SetRotation(degrees); })
                  .SetEase(Ease::OutSine)
                  .SetUnscaled()
                  .SetOwner(*this);
    // The scale is the longest of the three tweens, 0.3 s against 0.25 and 0.2, so its end marks
    // the landing. Were the move made longer than this, the popup would close before the talent
    // reached its cell.
    _scale = tweens->Scale(container, kMinimumScale, kScaleSeconds)
                 .SetEase(Ease::InOutSine)
                 .SetUnscaled()
                 .SetOwner(*this)
                 .OnComplete([this] { Land(); });
}

void UITalentDrawPopup::Land() {
    _landing = false;
    // Called through a copy, so a callback that configures this popup again does not replace the
    // function while it runs.
    if (std::function<void()> landed = _onLandingCompleted)
        landed();
    // The base version is named outright: the override here would start another flight.
    UIBasePopup::ClosePopup();
}

}  // namespace quorvane
