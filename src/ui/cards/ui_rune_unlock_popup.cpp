/*
 * Runs two flows through one popup, chosen by ShowInfo or ShowUnlock before it opens. OnShow
 * records the icon's layout, then puts the parts at rest for the info flow or at the start of the
 * reveal for the unlock flow. ClosePopup turns the first close of an unlock into a claim that
 * flies the icon to its target, while the info flow shrinks the frame; both end in the base
 * class's ClosePopup. The animations write to the same parts, so running ones are killed before
 * the parts are set anew, and OnHide restores layout and flags for the next showing.
 */
#include "ui/cards/ui_rune_unlock_popup.h"

#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/stats/unlock_modifiers.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/ui_popup_appear_animation.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {
namespace {

// Only the alpha changes; the image keeps its colour, so fades can be repeated without losing a
// tint.
void SetAlpha(Image& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

}  // namespace

// A rune without an upgrade still shows its icon, with an empty title and description. Every text
// is written on each call, so nothing stays from the rune shown before.
void UIRuneUnlockPopup::Fill(const UnlockBossChestRuneModifier& rune) {
    _parts.runeIcon.SetSprite(rune.Icon().name);
    const BaseGameplayUpgrade* upgrade = rune.Rune();
    _parts.runeTitle.SetText(upgrade != nullptr ? upgrade->Name() : "");
    // A rune authored with no description still tells what it does, in the words of its hint.
    std::string description = upgrade != nullptr ? upgrade->FullDescription() : "";
    if (description.empty() && upgrade != nullptr)
        description = upgrade->Hint();
    _parts.runeDescription.SetText(description);
}

void UIRuneUnlockPopup::ShowInfo(const UnlockBossChestRuneModifier& rune, const std::string& cardTitle,
                                 int cardLevel, int requiredLevel) {
    // Flow and target are set before Open, because OnShow reads them to choose the labels and the
    // starting state. The null target also tells OnHide that there is no badge to restore.
    _isUnlockFlow = false;
    _targetTransform = nullptr;
    Fill(rune);
    SetupCardProgress(cardTitle, cardLevel, requiredLevel);
    Open(false);
}

void UIRuneUnlockPopup::ShowUnlock(const UnlockBossChestRuneModifier& rune, const std::string& cardTitle,
                                   int requiredLevel, RectTransform* target) {
    _isUnlockFlow = true;
    _targetTransform = target;
    Fill(rune);
    // The required level is passed as the card's level too, so the card counts as unlocked and the
    // lock and progress bar stay hidden.
    SetupCardProgress(cardTitle, requiredLevel, requiredLevel);
    Open(true);
}

// The shared entrance would fight the stamp, so the unlock flow goes without it.
void UIRuneUnlockPopup::Open(bool unlockFlow) {
    if (_parts.appearAnimation != nullptr)
        _parts.appearAnimation->SetEnabled(!unlockFlow);
    OpenPopup();
}

// Takes levels as the player reads them. Level 3 of 5 is locked, reads "Lv. 3 / 5" and fills the
// bar to 3 / 5 = 0.6. At 5 of 5 the lock and the bar are hidden, and a level past the required one
// is clamped to a fill of 1.
void UIRuneUnlockPopup::SetupCardProgress(const std::string& cardTitle, int cardLevel, int requiredLevel) {
    _isLocked = cardLevel < requiredLevel;
    _parts.lockIcon.SetActive(_isLocked);
    _parts.progressContainer.SetActive(_isLocked);
    _parts.progressCardText.SetText(cardTitle);
    // The format string below writes its own "#", so the first character of the hex text is
    // dropped.
    const std::string color = _progressLevelColor.WithAlpha(1).ToHex().substr(1);
    _parts.progressLevelText.SetText(
        fmt::format("<color=#{}>Lv. {}</color> / {}", color, cardLevel, requiredLevel));
    // A required level of zero or less gives an empty bar, which also keeps zero out of the
    // division.
    _progress =
        requiredLevel <= 0
            ? 0.0f
            : std::clamp(static_cast<float>(cardLevel) / static_cast<float>(requiredLevel), 0.0f, 1.0f);
    kit::SetBarAmount(_parts.progressSlider, _progress);
}

// The three settings change together: alpha alone would leave an unseen button that still catches
// taps.
void UIRuneUnlockPopup::SetButtonVisible(bool visible) {
    _parts.buttonCanvasGroup.SetAlpha(visible ? 1.0f : 0.0f);
    _parts.buttonCanvasGroup.SetInteractable(visible);
    _parts.buttonCanvasGroup.SetBlocksRaycasts(visible);
}

void UIRuneUnlockPopup::SetBackgroundAlpha(float alpha) {
    if (_parts.background != nullptr)
        SetAlpha(*_parts.background, alpha);
}

// Stops both the waiting reveal and the running sequence. Missing the first would let Reveal fire
// later, on a popup that has moved on to another state.
void UIRuneUnlockPopup::KillAnimation() {
    _animationSequence.Kill();
    _revealDelayTween.Kill();
}

void UIRuneUnlockPopup::OnShow() {
    UIBasePopup::OnShow();
    // Recorded before the stamp and the flight change them. OnHide writes these values back, so a
    // showing that ends in mid-flight does not shift the next one.
    _iconInitialLocalPosition = _parts.iconContainer.LocalPosition();
    _iconInitialLocalScale = _parts.iconContainer.LocalScale();
    _iconStampInitialRotation = _parts.iconStamp.LocalRotation();
    _parts.headerText.SetText(_isUnlockFlow ? _unlockHeader : _infoHeader);
    _parts.buttonText.SetText(_isUnlockFlow ? _unlockButtonLabel : _infoButtonLabel);
    if (!_isUnlockFlow) {
        SetupInfoState();
        return;
    }
    ResetAnimationState();
    if (_targetTransform == nullptr)
        CloseWithoutAnimation();
    else
        ScheduleReveal();
}

void UIRuneUnlockPopup::SetupInfoState() {
    KillAnimation();
    _parts.frameContainer.SetLocalScale(1.0f);
    _parts.frameCanvasGroup.SetAlpha(1);
    _parts.contentContainer.SetLocalScale(1.0f);
    _parts.contentCanvasGroup.SetAlpha(1);
    _parts.buttonTransform.SetLocalScale(1.0f);
    SetButtonVisible(true);
    // A locked rune is dimmed rather than hidden, so the player can still see what the card is
    // working towards.
    SetAlpha(_parts.runeIcon, _isLocked ? _lockedIconAlpha : 1.0f);
    SetBackgroundAlpha(_backgroundAlpha);
}

// The start of the reveal: a small frame, the content large and clear, the stamp lifted.
void UIRuneUnlockPopup::ResetAnimationState() {
    KillAnimation();
    _parts.frameContainer.SetLocalScale(_frameScaleFrom);
    _parts.frameCanvasGroup.SetAlpha(1);
    _parts.contentContainer.SetLocalScale(_contentScaleFrom);
    _parts.contentCanvasGroup.SetAlpha(0);
    _parts.iconStamp.SetLocalScale(_stampScaleFrom);
    SetAlpha(_parts.runeIcon, 0);
    // Zero scale alone hides the button. Its group is already visible and interactable, so the
    // reveal has only the scale to animate.
    _parts.buttonTransform.SetLocalScale(0.0f);
    SetButtonVisible(true);
    if (_parts.confettiContainer != nullptr)
        _parts.confettiContainer->SetActive(false);
    SetBackgroundAlpha(_backgroundAlpha);
}

// Nothing to fly to: the popup closes on the next step without showing anything.
void UIRuneUnlockPopup::CloseWithoutAnimation() {
    _parts.frameCanvasGroup.SetAlpha(0);
    _parts.contentCanvasGroup.SetAlpha(0);
    SetBackgroundAlpha(0);
    CloseImmediately();
}

// Goes to the base class directly, because this class's ClosePopup would take the call for a
// claim. The one-callback sequence moves the close out of OnShow, which is still running at this
// point; with no tween runner the popup closes at once.
void UIRuneUnlockPopup::CloseImmediately() {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        UIBasePopup::ClosePopup();
        return;
    }
    Sequence& sequence = tweens->CreateSequence();
    sequence.AppendCallback([this] { UIBasePopup::ClosePopup(); });
    _animationSequence = sequence.SetUnscaled().SetOwner(*this);
}

void UIRuneUnlockPopup::ScheduleReveal() {
    _parts.frameCanvasGroup.SetAlpha(0);
    SetBackgroundAlpha(0);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (_revealDelay <= 0 || tweens == nullptr) {
        Reveal();
        return;
    }
    // While this is set, ClosePopup returns without doing anything, so a tap during the wait
    // cannot claim a rune that has not been shown yet.
    _isRevealPending = true;
    _revealDelayTween = tweens->DelayedCall(
        _revealDelay, [this] { Reveal(); }, true, this);
}

// Needs a target, which OnShow has checked before it schedules the reveal. The frame, hidden for
// the wait, comes back here, still small from ResetAnimationState.
void UIRuneUnlockPopup::Reveal() {
    _isRevealPending = false;
    _parts.frameCanvasGroup.SetAlpha(1);
    // The badge empties, to take the rune back with a pop at the end of its flight.
    _targetTransform->GetNode().SetLocalScale(0.0f);
    PlayAppearAnimation();
}

void UIRuneUnlockPopup::PlayAppearAnimation() {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Sequence& sequence = tweens->CreateSequence();
    sequence.InsertCallback(0, [this] { PlayCardSound(*this, _popupAppearSfx); });
    if (Image* background = _parts.background)
        sequence.Insert(0, tweens
                               ->Value(0.0f, _backgroundAlpha, _backgroundFadeDuration,
                                       [background](const float& a) { SetAlpha(*background, a); })
                               .SetEase(Ease::OutQuad));
    sequence.Insert(0,
                    tweens->Scale(_parts.frameContainer, 1.0f, _frameScaleDuration).SetEase(_frameScaleEase));
    InsertStamp(sequence, *tweens);
    // The content waits for the stamp to settle. With the default timings it starts at 0.25 + 0.2
    // + 0.3 + 0.3 = 1.05 s, and the button at 1.05 + 0.3 + 0.3 = 1.65 s, reaching full size at
    // 1.95 s.
    const float content = _stampDelay + _stampDropDuration + _stampSettleDuration + _contentInterval;
    CanvasGroup& group = _parts.contentCanvasGroup;
    sequence.Insert(
        content,
        tweens->Scale(_parts.contentContainer, 1.0f, _contentScaleDuration).SetEase(_contentScaleEase));
    sequence.Insert(content, tweens->Value(0.0f, 1.0f, _contentFadeDuration,
                                           [&group](const float& a) { group.SetAlpha(a); }));
    sequence.Insert(
        content + _contentScaleDuration + _buttonInterval,
        tweens->Scale(_parts.buttonTransform, 1.0f, _buttonAppearDuration).SetEase(_buttonAppearEase));
    _animationSequence = sequence.SetUnscaled().SetOwner(*this);
}

// The rune drops like a stamp, turned a little, squashes as it lands, springs and settles, and the frame
// takes the knock.
void UIRuneUnlockPopup::InsertStamp(Sequence& sequence, TweenRunner& tweens) {
    Image& icon = _parts.runeIcon;
    Node& stamp = _parts.iconStamp;
    sequence.Insert(_stampDelay, tweens.Value(0.0f, 1.0f, _stampIconFadeDuration,
                                              [&icon](const float& a) { SetAlpha(icon, a); }));
    sequence.Insert(_stampDelay, tweens.Scale(stamp, 1.0f, _stampDropDuration).SetEase(Ease::InQuad));
    const glm::quat rest = _iconStampInitialRotation;
    // The turn is multiplied on the right, so it goes about the stamp's own z axis whatever its
    // resting rotation. The tween then runs from turned at t = 0 to rest at t = 1. Both
    // quaternions are captured by value, since the callback runs after this method has returned.
    const glm::quat turned = rest * glm::angleAxis(glm::radians(_stampRotationFrom), glm::vec3(0, 0, 1));
    sequence.Insert(_stampDelay, tweens
                                     .Value(0.0f, 1.0f, _stampDropDuration,
                                            [&stamp, rest, turned](const float& t) {
                                                stamp.SetLocalRotation(glm::slerp(turned, rest, t));
                                            })
                                     .SetEase(Ease::InQuad));
    const float landing = _stampDelay + _stampDropDuration;
    // The settling time is split 1 : 1 : 2 between squash, stretch and return. With the defaults
    // the stamp lands at 0.45 s, is squashed by 0.525 s, stretched by 0.6 s and at rest by 0.75 s.
    // Each step begins where the last one ends, so no two of them scale the stamp at once.
    const float quarter = _stampSettleDuration * 0.25f;
    sequence.Insert(landing, tweens.Scale(stamp, _stampSquash, quarter).SetEase(Ease::OutQuad));
    sequence.Insert(landing + quarter, tweens.Scale(stamp, _stampStretch, quarter).SetEase(Ease::InOutQuad));
    sequence.Insert(landing + 2 * quarter, tweens.Scale(stamp, 1.0f, 2 * quarter).SetEase(Ease::OutBack));
    sequence.InsertCallback(landing, [this] {
        PlayCardSound(*this, _iconAppearSfx);
        if (_parts.confettiContainer != nullptr)
            _parts.confettiContainer->SetActive(true);
    });
    sequence.Insert(landing, tweens.PunchPosition(_parts.frameContainer, glm::vec3(_frameShakePunch, 0),
                                                  _frameShakeDuration, 8, 0.5f));
}

// The order of the checks matters. A pending reveal swallows the close, an unclaimed unlock spends
// it on the claim, and otherwise the popup shrinks away unless it is already closing. Further taps
// during the flight therefore do nothing.
void UIRuneUnlockPopup::ClosePopup() {
    if (_isRevealPending)
        return;
    if (_isUnlockFlow && !_isClaimed) {
        Claim();
        return;
    }
    if (!_isClosing)
        PlayDisappearAnimation();
}

void UIRuneUnlockPopup::Claim() {
    // Both flags are set before the flight starts, so another ClosePopup can neither claim again
    // nor start the shrinking animation over it.
    _isClaimed = true;
    _isClosing = true;
    _parts.buttonCanvasGroup.SetInteractable(false);
    if (_targetTransform == nullptr) {
        UIBasePopup::ClosePopup();
        return;
    }
    PlayFlyToTargetAnimation();
}

void UIRuneUnlockPopup::PlayDisappearAnimation() {
    _isClosing = true;
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        UIBasePopup::ClosePopup();
        return;
    }
    KillAnimation();
    Sequence& sequence = tweens->CreateSequence();
    sequence.Insert(0, tweens->Scale(_parts.frameContainer, 0.0f, _disappearDuration).SetEase(Ease::InBack));
    // Fades from the alpha the background has now, so closing during another fade causes no jump.
    if (Image* background = _parts.background)
        sequence.Insert(0, tweens->Value(background->GetColor().a, 0.0f, _disappearDuration,
                                         [background](const float& a) { SetAlpha(*background, a); }));
    // The qualified call is needed: this class's own ClosePopup would see that the popup is
    // closing and return, leaving it open.
    sequence.OnComplete([this] { UIBasePopup::ClosePopup(); });
    _animationSequence = sequence.SetUnscaled().SetOwner(*this);
}

void UIRuneUnlockPopup::PlayFlyToTargetAnimation() {
    KillAnimation();
    auto* tweens = GetScene().Service<TweenRunner>();
    Sequence& sequence = tweens->CreateSequence();
    // Each group fades from its present alpha, because a claim may come before the content has
    // fully appeared.
    const auto fade = [&](CanvasGroup& group) {
        sequence.Insert(0, tweens->Value(group.Alpha(), 0.0f, _fadeOutDuration,
                                         [&group](const float& a) { group.SetAlpha(a); }));
    };
    fade(_parts.frameCanvasGroup);
    fade(_parts.contentCanvasGroup);
    fade(_parts.buttonCanvasGroup);
    if (Image* background = _parts.background)
        sequence.Insert(0, tweens->Value(background->GetColor().a, 0.0f, _fadeOutDuration,
                                         [background](const float& a) { SetAlpha(*background, a); }));
    // The icon leaves the fading frame for the badge, which takes it with a pop.
    Node& icon = _parts.iconContainer;
    Node& target = _targetTransform->GetNode();
    sequence.InsertCallback(_moveDelay, [this] { PlayCardSound(*this, _iconMoveSfx); });
    sequence.Insert(_moveDelay,
                    tweens->MoveWorld(icon, target.WorldPosition(), _moveDuration).SetEase(_moveEase));
    sequence.Insert(_moveDelay, tweens->Scale(icon, _moveScaleEnd, _moveDuration).SetEase(_moveEase));
    // With the defaults the icon lands at 0 + 0.3 = 0.3 s and is switched off there. The badge
    // grows from zero to 1.3 by 0.4 s and rests at 1 by 0.5 s, when the popup closes. Closing any
    // earlier would cut the pop short.
    const float landed = _moveDelay + _moveDuration;
    sequence.InsertCallback(landed, [&icon] { icon.SetActive(false); });
    sequence.Insert(landed,
                    tweens->Scale(target, _targetPopScale, _targetPopDuration / 2).SetEase(Ease::OutQuad));
    sequence.Insert(landed + _targetPopDuration / 2,
                    tweens->Scale(target, 1.0f, _targetPopDuration / 2).SetEase(Ease::InQuad));
    sequence.InsertCallback(landed + _targetPopDuration, [this] { UIBasePopup::ClosePopup(); });
    _animationSequence = sequence.SetUnscaled().SetOwner(*this);
}

void UIRuneUnlockPopup::OnHide() {
    // Killed first, or a running tween could write over the layout restored below.
    KillAnimation();
    _isRevealPending = false;
    _parts.iconContainer.SetActive(true);
    _parts.iconContainer.SetLocalPosition(_iconInitialLocalPosition);
    _parts.iconContainer.SetLocalScale(_iconInitialLocalScale);
    _parts.iconStamp.SetLocalScale(1.0f);
    _parts.iconStamp.SetLocalRotation(_iconStampInitialRotation);
    SetAlpha(_parts.runeIcon, 1);
    _parts.buttonTransform.SetLocalScale(1.0f);
    SetButtonVisible(true);
    if (_parts.confettiContainer != nullptr)
        _parts.confettiContainer->SetActive(false);
    // Reveal shrank the badge to nothing. Hiding before the pop has finished would otherwise leave
    // it invisible on the card's page, so this has to come before the target is forgotten.
    if (_targetTransform != nullptr)
        _targetTransform->GetNode().SetLocalScale(1.0f);
    _targetTransform = nullptr;
    _parts.frameContainer.SetLocalScale(1.0f);
    _parts.frameCanvasGroup.SetAlpha(1);
    _parts.contentContainer.SetLocalScale(1.0f);
    _parts.contentCanvasGroup.SetAlpha(1);
    SetBackgroundAlpha(_backgroundAlpha);
    _isUnlockFlow = false;
    _isClaimed = false;
    _isClosing = false;
    UIBasePopup::OnHide();
}

}  // namespace quorvane
