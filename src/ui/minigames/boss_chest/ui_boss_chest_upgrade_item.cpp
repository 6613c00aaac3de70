/*
 * Drives one card through stages started from outside: Construct fills it and sets the reel
 * spinning with no end, StartReveal gives the reel an end, ShowFullCard swaps the frame for the
 * body, and EnableInteraction opens it to a tap. Two events lead back to the owner,
 * OnRevealComplete when the icon is out and OnUpgradeSelected on the tap. Enabling the card resets
 * its looks; disabling it kills its tweens and drops its click connection.
 */
#include "ui/minigames/boss_chest/ui_boss_chest_upgrade_item.h"

#include "battle/run/upgrades/gameplay_upgrade_selection.h"
#include "core/sound/audio_service.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/minigames/boss_chest/ui_icon_roller.h"

#include <limits>

namespace quorvane {

void UIBossChestUpgradeItem::Construct(const GameplayUpgradeSelection& selection, std::int32_t index,
                                       const std::vector<std::string>& rollerIcons, bool isNew) {
    // The card keeps a pointer to the rune, so the rune must outlive the card.
    _upgrade = &selection.Upgrade();
    _index = index;
    _parts.title.SetText(_upgrade->Name());
    _parts.hintText.SetText(_upgrade->Hint());
    _parts.finalIcon.SetSprite(_upgrade->Icon().name);
    if (_parts.newMark != nullptr)
        _parts.newMark->SetActive(isNew);
    const std::vector<std::string> lines = _upgrade->GetDescription();
    // Spare text slots are hidden and lines beyond the last slot are dropped: with three slots,
    // two lines hide the third slot, and four lines lose the fourth.
    for (std::size_t i = 0; i < _parts.descriptionTexts.size(); ++i) {
        Text* text = _parts.descriptionTexts[i];
        const bool shown = i < lines.size();
        text->GetNode().SetActive(shown);
        if (shown)
            text->SetText(lines[i]);
    }
    _parts.iconRoller.SetIcons(rollerIcons);
    // The reel will not reach the largest float, so it spins until StartReveal sets a real end.
    _parts.iconRoller.StartRolling(std::numeric_limits<float>::max(), nullptr);
}

void UIBossChestUpgradeItem::OnEnabled() {
    // Each showing starts from the spinning card: no body, no icon, no taps.
    _parts.cardContainer.SetAlpha(0);
    _parts.cardContainer.GetNode().SetActive(false);
    _parts.finalIcon.GetNode().SetActive(false);
    _parts.iconContainerImage.SetEnabled(true);
    _parts.backgroundGlow.SetActive(true);
    _parts.button.SetInteractable(false);
    _isInteractionEnabled = false;
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    _appear.Kill();
    GetNode().SetLocalScale(0.0f);
    _appear = tweens->Scale(GetNode(), 1.0f, _settings.appearDuration).SetEase(Ease::OutBack).SetUnscaled();
}

void UIBossChestUpgradeItem::OnDisabled() {
    for (TweenHandle* tween : {&_appear, &_iconPop, &_cardFade, &_cardGrow})
        tween->Kill();
    _click.Disconnect();
}

void UIBossChestUpgradeItem::StartReveal(float rollerDuration) {
    // The reel is already rolling, so the time counts from now: 0.5 s into the spin, a duration of
    // 2 stops it at 2.5 s. The reel hides its own images before it calls RevealIcon.
    _parts.iconRoller.StartRolling(rollerDuration, [this] { RevealIcon(); });
}

void UIBossChestUpgradeItem::RevealIcon() {
    _isIconRevealed = true;
    AudioService::PlaySfx(&_parts.revealSound);
    Node& icon = _parts.finalIcon.GetNode();
    icon.SetActive(true);
    icon.SetLocalScale(1.0f);
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>()) {
        _iconPop.Kill();
        // Two yoyo loops take the icon from 1 to 1.1 and back, by default 0.2 s each way.
        _iconPop = tweens->Scale(icon, _settings.iconPopScale, _settings.iconPopDuration)
                       .SetEase(Ease::OutBack)
                       .SetLoops(2, LoopType::Yoyo)
                       .SetUnscaled();
    }
    // Raised even without a tween runner, since the panel counts these calls to know when the last
    // icon is out.
    OnRevealComplete();
}

void UIBossChestUpgradeItem::ShowFullCard() {
    _parts.backgroundGlow.SetActive(false);
    _parts.iconContainerImage.SetEnabled(false);
    CanvasGroup& body = _parts.cardContainer;
    body.GetNode().SetActive(true);
    body.SetAlpha(0);
    body.GetNode().SetLocalScale(_settings.cardRevealStartScale);
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // Nothing would raise the body from alpha 0 and its start scale here, so it takes its final
    // look at once.
    if (tweens == nullptr) {
        body.SetAlpha(1);
        body.GetNode().SetLocalScale(1.0f);
        return;
    }
    _cardFade.Kill();
    _cardGrow.Kill();
    _cardFade = tweens
                    ->Value(0.0f, 1.0f, _settings.cardRevealDuration,
                            [&body](const float& alpha) { body.SetAlpha(alpha); })
                    .SetUnscaled()
                    .SetTarget(*this);
    _cardGrow = tweens->Scale(body.GetNode(), 1.0f, _settings.cardRevealDuration)
                    .SetEase(Ease::OutBack)
                    .SetUnscaled();
}

void UIBossChestUpgradeItem::EnableInteraction() {
    _parts.button.SetInteractable(true);
    _isInteractionEnabled = true;
    // Dropping the earlier connection keeps a repeated call from making one tap count twice.
    _click.Disconnect();
    _click = _parts.button.onClick.Connect([this] { OnClick(); });
}

void UIBossChestUpgradeItem::Deactivate() {
    _isInteractionEnabled = false;
    _parts.button.SetInteractable(false);
    _click.Disconnect();
}

void UIBossChestUpgradeItem::OnClick() {
    if (!_isInteractionEnabled)
        return;
    // Cleared before the event goes out, so a further tap does nothing while the listeners run.
    _isInteractionEnabled = false;
    AudioService::PlaySfx(&_parts.upgradeSelectSound);
    OnUpgradeSelected(*this);
}

}  // namespace quorvane
