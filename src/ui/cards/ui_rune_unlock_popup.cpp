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
#include "ui/cards/card_sounds.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {
namespace {

void SetAlpha(Image& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

}  // namespace

void UIRuneUnlockPopup::Fill(const UnlockBossChestRuneModifier& rune) {
    _parts.runeIcon.SetSprite(rune.Icon().name);
    const BaseGameplayUpgrade* upgrade = rune.Rune();
    _parts.runeTitle.SetText(upgrade != nullptr ? upgrade->Name() : "");
    _parts.runeDescription.SetText(upgrade != nullptr ? upgrade->FullDescription() : "");
}

void UIRuneUnlockPopup::ShowInfo(const UnlockBossChestRuneModifier& rune, const std::string& cardTitle,
                                 int cardLevel, int requiredLevel) {
    _isUnlockFlow = false;
    _targetTransform = nullptr;
    Fill(rune);
    SetupCardProgress(cardTitle, cardLevel, requiredLevel);
    OpenPopup();
}

void UIRuneUnlockPopup::ShowUnlock(const UnlockBossChestRuneModifier& rune, const std::string& cardTitle,
                                   int requiredLevel, RectTransform* target) {
    _isUnlockFlow = true;
    _targetTransform = target;
    Fill(rune);
    SetupCardProgress(cardTitle, requiredLevel, requiredLevel);
    OpenPopup();
}

void UIRuneUnlockPopup::SetupCardProgress(const std::string& cardTitle, int cardLevel, int requiredLevel) {
    _isLocked = cardLevel < requiredLevel;
    _parts.lockIcon.SetActive(_isLocked);
    _parts.progressContainer.SetActive(_isLocked);
    _parts.progressCardText.SetText(cardTitle);
    _parts.progressLevelText.SetText(
        fmt::format("<color=#{}>Lv. {}</color> / {}", kProgressLevelColor, cardLevel, requiredLevel));
    _progress =
        requiredLevel <= 0
            ? 0.0f
            : std::clamp(static_cast<float>(cardLevel) / static_cast<float>(requiredLevel), 0.0f, 1.0f);
    kit::SetBarAmount(_parts.progressSlider, _progress);
}

void UIRuneUnlockPopup::SetButtonVisible(bool visible) {
    _parts.buttonCanvasGroup.SetAlpha(visible ? 1.0f : 0.0f);
    _parts.buttonCanvasGroup.SetInteractable(visible);
    _parts.buttonCanvasGroup.SetBlocksRaycasts(visible);
}

void UIRuneUnlockPopup::KillAnimation() {
    _animationSequence.Kill();
    _revealDelayTween.Kill();
}

void UIRuneUnlockPopup::Play(const char* clip) {
    PlayCardSound(*this, clip);
}

void UIRuneUnlockPopup::OnShow() {
    UIBasePopup::OnShow();
    _iconInitialLocalPosition = _parts.iconContainer.LocalPosition();
    _iconInitialLocalScale = _parts.iconContainer.LocalScale();
    _parts.headerText.SetText(_isUnlockFlow ? kUnlockHeader : kInfoHeader);
    _parts.buttonText.SetText(_isUnlockFlow ? kUnlockButtonLabel : kInfoButtonLabel);
    KillAnimation();
    const auto background = [this](float alpha) {
        if (_parts.background != nullptr)
            SetAlpha(*_parts.background, alpha);
    };
    if (!_isUnlockFlow) {
        _parts.frameContainer.SetLocalScale(1.0f);
        _parts.frameCanvasGroup.SetAlpha(1);
        _parts.contentContainer.SetLocalScale(1.0f);
        _parts.contentCanvasGroup.SetAlpha(1);
        _parts.buttonTransform.SetLocalScale(1.0f);
        SetButtonVisible(true);
        SetAlpha(_parts.runeIcon, _isLocked ? kLockedIconAlpha : 1.0f);
        background(kBackgroundAlpha);
        return;
    }
    // The start of the reveal: a small frame, the content large and clear, the stamp lifted.
    _parts.frameContainer.SetLocalScale(kFrameScaleFrom);
    _parts.contentContainer.SetLocalScale(kContentScaleFrom);
    _parts.contentCanvasGroup.SetAlpha(0);
    _parts.iconStamp.SetLocalScale(kStampScaleFrom);
    SetAlpha(_parts.runeIcon, 0);
    _parts.buttonTransform.SetLocalScale(0.0f);
    SetButtonVisible(true);
    if (_parts.confettiContainer != nullptr)
        _parts.confettiContainer->SetActive(false);
    _parts.frameCanvasGroup.SetAlpha(0);
    background(0);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (_targetTransform == nullptr || tweens == nullptr) {
        // Nothing to fly to: the popup closes on the next step without showing anything.
        _parts.contentCanvasGroup.SetAlpha(0);
        if (tweens != nullptr)
            _animationSequence = tweens->DelayedCall(
                0, [this] { UIBasePopup::ClosePopup(); }, true, this);
        return;
    }
    _isRevealPending = true;
    _revealDelayTween = tweens->DelayedCall(
        kRevealDelay, [this] { Reveal(); }, true, this);
}

void UIRuneUnlockPopup::Reveal() {
    _isRevealPending = false;
    _parts.frameCanvasGroup.SetAlpha(1);
    _targetTransform->GetNode().SetLocalScale(0.0f);
    auto* tweens = GetScene().Service<TweenRunner>();
    Sequence& sequence = tweens->CreateSequence();
    sequence.InsertCallback(0, [this] { Play(kCardAppearSound); });
    if (Image* background = _parts.background)
        sequence.Insert(0, tweens
                               ->Value(0.0f, kBackgroundAlpha, kBackgroundFadeDuration,
                                       [background](const float& a) { SetAlpha(*background, a); })
                               .SetEase(Ease::OutQuad));
    sequence.Insert(0,
                    tweens->Scale(_parts.frameContainer, 1.0f, kFrameScaleDuration).SetEase(Ease::OutBack));
    Image& icon = _parts.runeIcon;
    sequence.Insert(kStampDelay, tweens->Value(0.0f, 1.0f, kStampIconFadeDuration,
                                               [&icon](const float& a) { SetAlpha(icon, a); }));
    sequence.Insert(kStampDelay,
                    tweens->Scale(_parts.iconStamp, 1.0f, kStampDropDuration).SetEase(Ease::InQuad));
    const float landing = kStampDelay + kStampDropDuration;
    sequence.InsertCallback(landing, [this] {
        Play(kCardUpgradeSound);
        if (_parts.confettiContainer != nullptr)
            _parts.confettiContainer->SetActive(true);
    });
    sequence.Insert(landing,
                    tweens->PunchPosition(_parts.frameContainer, {0, -14, 0}, kStampSettleDuration, 8, 0.5f));
    const float content = landing + kStampSettleDuration + kContentInterval;
    CanvasGroup& group = _parts.contentCanvasGroup;
    sequence.Insert(
        content, tweens->Scale(_parts.contentContainer, 1.0f, kContentScaleDuration).SetEase(Ease::OutBack));
    sequence.Insert(content, tweens->Value(0.0f, 1.0f, kContentScaleDuration,
                                           [&group](const float& a) { group.SetAlpha(a); }));
    sequence.Insert(
        content + kContentScaleDuration + kButtonInterval,
        tweens->Scale(_parts.buttonTransform, 1.0f, kButtonAppearDuration).SetEase(Ease::OutBack));
    _animationSequence = sequence.SetUnscaled().SetOwner(*this);
}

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
    sequence.Insert(0, tweens->Scale(_parts.frameContainer, 0.0f, kDisappearDuration).SetEase(Ease::InBack));
    if (Image* background = _parts.background)
        sequence.Insert(0, tweens->Value(kBackgroundAlpha, 0.0f, kDisappearDuration,
                                         [background](const float& a) { SetAlpha(*background, a); }));
    sequence.OnComplete([this] { UIBasePopup::ClosePopup(); });
    _animationSequence = sequence.SetUnscaled().SetOwner(*this);
}

void UIRuneUnlockPopup::PlayFlyToTargetAnimation() {
    KillAnimation();
    auto* tweens = GetScene().Service<TweenRunner>();
    Sequence& sequence = tweens->CreateSequence();
    const auto fade = [&](CanvasGroup& group) {
        sequence.Insert(0, tweens->Value(group.Alpha(), 0.0f, kFadeOutDuration,
                                         [&group](const float& a) { group.SetAlpha(a); }));
    };
    fade(_parts.frameCanvasGroup);
    fade(_parts.contentCanvasGroup);
    fade(_parts.buttonCanvasGroup);
    if (Image* background = _parts.background)
        sequence.Insert(0, tweens->Value(kBackgroundAlpha, 0.0f, kFadeOutDuration,
                                         [background](const float& a) { SetAlpha(*background, a); }));
    // The icon leaves the fading frame for the badge, which takes it with a pop.
    Node& icon = _parts.iconContainer;
    Node& target = _targetTransform->GetNode();
    sequence.InsertCallback(0, [this] { Play(kCardMoveSound); });
    sequence.Insert(0,
                    tweens->MoveWorld(icon, target.WorldPosition(), kMoveDuration).SetEase(Ease::InOutSine));
    sequence.Insert(0, tweens->Scale(icon, kMoveScaleEnd, kMoveDuration).SetEase(Ease::InOutSine));
    sequence.InsertCallback(kMoveDuration, [&icon] { icon.SetActive(false); });
    sequence.Insert(kMoveDuration,
                    tweens->Scale(target, kTargetPopScale, kTargetPopDuration / 2).SetEase(Ease::OutQuad));
    sequence.Insert(kMoveDuration + kTargetPopDuration / 2,
                    tweens->Scale(target, 1.0f, kTargetPopDuration / 2).SetEase(Ease::InQuad));
    sequence.OnComplete([this] { UIBasePopup::ClosePopup(); });
    _animationSequence = sequence.SetUnscaled().SetOwner(*this);
}

void UIRuneUnlockPopup::OnHide() {
    KillAnimation();
    _isRevealPending = false;
    _parts.iconContainer.SetActive(true);
    _parts.iconContainer.SetLocalPosition(_iconInitialLocalPosition);
    _parts.iconContainer.SetLocalScale(_iconInitialLocalScale);
    _parts.iconStamp.SetLocalScale(1.0f);
    SetAlpha(_parts.runeIcon, 1);
    _parts.buttonTransform.SetLocalScale(1.0f);
    SetButtonVisible(true);
    if (_parts.confettiContainer != nullptr)
        _parts.confettiContainer->SetActive(false);
    if (_targetTransform != nullptr)
        _targetTransform->GetNode().SetLocalScale(1.0f);
    _targetTransform = nullptr;
    _parts.frameContainer.SetLocalScale(1.0f);
    _parts.frameCanvasGroup.SetAlpha(1);
    _parts.contentContainer.SetLocalScale(1.0f);
    _parts.contentCanvasGroup.SetAlpha(1);
    if (_parts.background != nullptr)
        SetAlpha(*_parts.background, kBackgroundAlpha);
    _isUnlockFlow = false;
    _isClaimed = false;
    _isClosing = false;
    UIBasePopup::OnHide();
}

}  // namespace quorvane
