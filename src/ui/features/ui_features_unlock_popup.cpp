/*
 * Runs the announcement as two tween sequences with the unlock between them. OnShow resets the
 * look and schedules Unlock; a frame after the unlock, ResolveTarget either closes the popup or
 * hands the target to FlyTo, whose sequence ends in ClosePopup. Inject and SetFeature must both
 * have run before the unlock moment, or nothing is unlocked. Each step stores its tween in
 * _animationSequence, which is how OnHide can stop whichever one is running.
 */
#include "ui/features/ui_features_unlock_popup.h"

#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/features/feature_unlock_system.h"
#include "ui/features/ui_feature_unlock_target_registry.h"

#include <glm/common.hpp>

namespace quorvane {

UIFeaturesUnlockPopup::UIFeaturesUnlockPopup(Parts parts)
    : UIBasePopup(parts.closeButton), _parts(std::move(parts)) {}

void UIFeaturesUnlockPopup::Inject(FeatureUnlockSystem& featureUnlockSystem,
                                   UIFeatureUnlockTargetRegistry* targetRegistry) {
    _featureUnlockSystem = &featureUnlockSystem;
    _targetRegistry = Handle<UIFeatureUnlockTargetRegistry>(targetRegistry);
}

void UIFeaturesUnlockPopup::SetFeature(FeatureItem& featureItem) {
    _featureItem = &featureItem;
    _parts.featureIcon.SetSprite(featureItem.Data().Icon().name);
    _parts.featureTitle.SetText(featureItem.Data().SingleLineTitle());
}

void UIFeaturesUnlockPopup::OnShow() {
    // The resting pose is read at each show and put back by OnHide. Without that, a second show
    // would take the end of the last flight, at scale 0.4, as its starting pose.
    _iconInitialLocalPosition = _parts.iconContainer.AnchoredPosition();
    _iconInitialLocalScale = _parts.iconContainer.GetNode().LocalScale();
    _parts.frameContainer.GetNode().SetLocalScale(_frameScaleFrom);
    _parts.frameCanvasGroup.SetAlpha(1);
    _parts.contentContainer.GetNode().SetLocalScale(_contentScaleFrom);
    _parts.contentCanvasGroup.SetAlpha(0);
    _parts.backgroundImage.SetAlpha(MAX_BACKGROUND_ALPHA);

    _animationSequence.Kill();
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    CanvasGroup& content = _parts.contentCanvasGroup;
    // With the default durations the frame is full size at 0.25; the content starts at 0.35, is
    // opaque at 0.65 and settles at 0.75. After 1 more on display the unlock comes at 1.75, the
    // value of UnlockTime.
    const float appear = _frameScaleDuration + _contentAppearDelay;
    Sequence& sequence = tweens->CreateSequence();
    sequence.InsertCallback(0, [this] { PlaySound(_parts.popupAppearSfx); })
        .Insert(
            0,
            tweens->Scale(_parts.frameContainer.GetNode(), 1.0f, _frameScaleDuration).SetEase(Ease::OutBack))
        .Insert(appear, tweens->Scale(_parts.contentContainer.GetNode(), 1.0f, _contentScaleDuration)
                            .SetEase(Ease::OutBack))
        .Insert(appear, tweens->Value(0.0f, 1.0f, _contentFadeDuration,
                                      [&content](const float& alpha) { content.SetAlpha(alpha); }))
        .InsertCallback(appear, [this] { PlaySound(_parts.iconAppearSfx); })
        .InsertCallback(UnlockTime(), [this] { Unlock(); })
        .SetOwner(*this)
        .SetUnscaled();
    _animationSequence = sequence;
}

void UIFeaturesUnlockPopup::Unlock() {
    if (_featureUnlockSystem != nullptr && _featureItem != nullptr)
        _featureUnlockSystem->UnlockFeature(*_featureItem);
    // A frame later, so that the button the unlock reveals is shown and laid out.
    if (auto* tweens = GetScene().Service<TweenRunner>())
        _animationSequence = tweens->DelayedCall(
            0, [this] { ResolveTarget(); }, true, this);
    else
        ResolveTarget();
}

void UIFeaturesUnlockPopup::ResolveTarget() {
    UIFeatureUnlockTargetRegistry* registry = _targetRegistry.Get();
    RectTransform* target = registry != nullptr && _featureItem != nullptr
                                ? registry->TryGetTarget(_featureItem->Data())
                                : nullptr;
    // With no registry, feature or shown target there is nowhere to fly, so the popup closes at
    // once.
    if (target == nullptr) {
        ClosePopup();
        return;
    }
    FlyTo(*target);
}

void UIFeaturesUnlockPopup::FlyTo(RectTransform& target) {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        ClosePopup();
        return;
    }
    Image& background = _parts.backgroundImage;
    CanvasGroup& title = _parts.titleCanvasGroup;
    CanvasGroup& frame = _parts.frameCanvasGroup;
    RectTransform& icon = _parts.iconContainer;
    // Both ends are in canvas space, as the icon and the target need not share a parent. They are
    // fixed at take-off: a target that moves later is not followed.
    const glm::vec2 from = icon.CanvasPosition();
    const glm::vec2 to = target.CanvasBounds().Center();
    const float m = _moveDuration;
    // The target grows in the first half and shrinks back in the second. With the defaults the
    // icon lands and hides at 0.5, the target peaks at 1.1 at 0.6, and at 0.7 it is back to 1 and
    // the popup closes, as FlightTime says.
    const float halfPop = _targetPopDuration / 2;
    Node& targetNode = target.GetNode();
    Sequence& sequence = tweens->CreateSequence();
    // The backdrop fades from whatever alpha it has now, so it does not jump; title and frame fade
    // from a fixed 1.
    const float fadeFrom = background.Alpha();
    sequence
        .Insert(0, tweens->Value(fadeFrom, 0.0f, _fadeOutDuration,
                                 [&background](const float& alpha) { background.SetAlpha(alpha); }))
        .Insert(0, tweens->Value(1.0f, 0.0f, _fadeOutDuration,
                                 [&title](const float& alpha) { title.SetAlpha(alpha); }))
        .Insert(0, tweens->Value(1.0f, 0.0f, _fadeOutDuration,
                                 [&frame](const float& alpha) { frame.SetAlpha(alpha); }))
        .InsertCallback(0, [this] { PlaySound(_parts.iconMoveSfx); })
        .Insert(0, tweens
                       ->Value(0.0f, 1.0f, m,
                               [&icon, from, to](const float& t) {
                                   icon.SetCanvasPosition(glm::mix(from, to, t));
                               })
                       .SetEase(Ease::InOutSine))
        .Insert(0, tweens->Scale(icon.GetNode(), _moveScaleEnd, m).SetEase(Ease::InOutSine))
        .InsertCallback(m, [&icon] { icon.GetNode().SetActive(false); })
        .Insert(m, tweens->Scale(targetNode, _targetPopScale, halfPop).SetEase(Ease::OutQuad))
        .Insert(m + halfPop, tweens->Scale(targetNode, 1.0f, halfPop).SetEase(Ease::InQuad))
        .InsertCallback(m + _targetPopDuration, [this] { ClosePopup(); })
        .SetOwner(*this)
        .SetUnscaled();
    _animationSequence = sequence;
}

void UIFeaturesUnlockPopup::OnHide() {
    // Stopped first, so that no tween or callback changes the icon or the alphas after they are
    // restored.
    _animationSequence.Kill();
    Node& icon = _parts.iconContainer.GetNode();
    // The flight turns the icon off as it lands, and OnShow does not turn it on again.
    icon.SetActive(true);
    _parts.iconContainer.SetAnchoredPosition(_iconInitialLocalPosition);
    icon.SetLocalScale(_iconInitialLocalScale);
    _parts.frameCanvasGroup.SetAlpha(1);
    _parts.titleCanvasGroup.SetAlpha(1);
    _parts.backgroundImage.SetAlpha(MAX_BACKGROUND_ALPHA);
    UIBasePopup::OnHide();
}

void UIFeaturesUnlockPopup::PlaySound(const std::string& sound) {
    // An empty name means that the step has no sound.
    if (sound.empty())
        return;
    if (Sound* player = GetScene().Service<Sound>())
        player->PlayEffect(sound);
}

}  // namespace quorvane
