/*
 * Adds upgrading to the card info popup: price, upgrade button, material count, stat changes and
 * the unlock reward. Each refresh lets the base class draw the card first and then writes on top
 * of it. OnShow connects the listeners and OnHide drops them, so they last for one showing and do
 * not pile up when the popup is opened again. A tap on the upgrade button leads either to the
 * not-enough-coins popup or to LevelUp, and events from the runes view open the rune popup.
 */
#include "ui/cards/ui_unit_card_control_popup.h"

#include "core/analytics/vantor_analytics_events.h"
#include "core/formats/number_format.h"
#include "defs/cards/unit_card_config.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/text.h"
#include "meta/economy/inventory_item.h"
#include "meta/stats/static_stat_system.h"
#include "ui/cards/card_sounds.h"
#include "ui/cards/ui_collectible_amount_element.h"
#include "ui/cards/ui_collectible_modifiers_view.h"
#include "ui/cards/ui_collectible_reward_button.h"
#include "ui/cards/unit_card_stat_rows.h"
#include "ui/kit/ui_button_click.h"

#include <cmath>
#include "ui/rewards/ui_not_enough_coins_popup.h"
#include "ui/rewards/ui_price_view.h"

namespace quorvane {

UIUnitCardControlPopup::UIUnitCardControlPopup(CollectibleInfoParts info, Parts parts, ControlParts control,
                                               UnitCardSystem& unitCardSystem,
                                               const RarityConfig& rarityConfig, Systems systems)
    : UIUnitCardInfoPopup(info, parts, unitCardSystem, rarityConfig), _control(control), _systems(systems) {
    // The button stays silent: the popup plays the upgrade only when a level is bought.
    _control.upgradeButton.SetActionSoundData("");
}

// Reads the current card without a null check, so it may be called only while a card is set.
bool UIUnitCardControlPopup::IsPowerUp() const {
    return CollectibleItem()->Data().BuildingType() == BuildingType::POWER_UP;
}

void UIUnitCardControlPopup::SetupView() {
    UIUnitCardInfoPopup::SetupView();
    if (IsPowerUp())
        _control.footerContainer.SetActive(false);
}

void UIUnitCardControlPopup::RefreshLevel(UnitCardItem& collectibleItem, bool animated) {
    UIUnitCardInfoPopup::RefreshLevel(collectibleItem, animated);
    if (animated && _control.levelScaleTarget != nullptr)
        if (auto* tweens = GetScene().Service<TweenRunner>()) {
            // A second level-up may arrive during the first punch. The old tween is stopped and
            // the scale put back to 1 first, since the yoyo returns to the scale it started from
            // and would otherwise leave the level enlarged.
            _levelScaleTween.Kill();
            _control.levelScaleTarget->SetLocalScale(1.0f);
            _levelScaleTween =
                tweens->Scale(*_control.levelScaleTarget, LEVEL_SCALE_PUNCH, LEVEL_SCALE_DURATION)
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(2, LoopType::Yoyo)
                    .SetUnscaled()
                    .SetOwner(*this);
        }
    const Price price = CollectibleSystem().GetLevelUpPriceList(collectibleItem);
    _control.multiPriceView.Construct(price);
    // A power-up's footer was switched off in SetupView. Without this check the lines below would
    // switch it on again at any level under the maximum.
    if (!IsPowerUp()) {
        const bool maxed = CollectibleSystem().IsMaxLevel(collectibleItem);
        _control.footerContainer.SetActive(!maxed);
        // The button is also actionable when the card cannot be upgraded but the coins popup can
        // open for this price, so that a tap can reach that popup through OnUpgrade.
        const bool coinsOnly =
            _systems.notEnoughCoinsPopup != nullptr && _systems.notEnoughCoinsPopup->CanOpen(price);
        _control.upgradeButton.SetActionable(CollectibleSystem().CanUpgrade(collectibleItem) || coinsOnly);
    }
    RefreshAmount();
}

void UIUnitCardControlPopup::RefreshStatsView(bool animated) {
    UIUnitCardInfoPopup::RefreshStatsView(animated);
    if (_systems.staticStatSystem == nullptr || CollectibleItem() == nullptr)
        return;
    const UnitCardItem& item = *CollectibleItem();
    const UnitCardStatChanges changes = GetUnitCardStatChanges(
        item.Data(), item.Level(), CollectibleSystem().ProgressionResolver(), *_systems.staticStatSystem);
    // Rows the base class left inactive, or that have no change label, are passed over. For the
    // others the value shows the base and the label the difference: base 100 and final 112 give a
    // plus sign and 12. The sign is added by hand because the number is formatted from its
    // absolute value. A final of 100.04 differs by less than 0.05 and hides the label.
    const auto show = [](const UnitCardStatRow& row, StatChange change) {
        if (!row.row.IsActiveSelf() || row.change == nullptr)
            return;
        row.value.SetText(FormatStat(change.base));
        const float delta = change.final - change.base;
        // A change that rounds away is not shown.
        const bool shown = std::abs(delta) >= 0.05f;
        row.change->GetNode().SetActive(shown);
        if (shown)
            row.change->SetText((delta > 0 ? "+" : "-") + FormatStat(std::abs(delta)));
    };
    show(CardParts().health, changes.health);
    show(CardParts().damage, changes.damage);
    show(CardParts().heal, changes.heal);
    show(CardParts().value, changes.value);
}

// Runs after each level refresh and whenever the material's amount changes. At the maximum level
// there is no next requirement to ask for, so that case leaves early; a card with no material item
// counts as owning 0.
void UIUnitCardControlPopup::RefreshAmount() {
    UICollectibleAmountElement* amount = _control.collectibleAmountElement;
    const UnitCardItem* item = CollectibleItem();
    if (amount == nullptr || item == nullptr)
        return;
    if (CollectibleSystem().IsMaxLevel(*item)) {
        amount->SetMaxLevel();
        return;
    }
    const InventoryItem* material = CollectibleSystem().GetMaterialItem(*item);
    amount->RefreshAmount(
        material != nullptr ? material->Amount() : 0,
        CollectibleSystem().GetRequiredAmountMaterialForLevelUp(item->Data().Rarity(), item->Level()));
}

void UIUnitCardControlPopup::OnShow() {
    UIUnitCardInfoPopup::OnShow();
    // Shown without a card (never by the navigator), it has nothing to show but its way out.
    if (CollectibleItem() == nullptr)
        return;
    _systems.vantorAnalyticsEvents.TrackMonetisationImpression("unit_card");
    _listeners += _control.upgradeButton.OnClick().Connect([this] { OnUpgrade(); });
    // Kept in a connection of its own, apart from the other listeners, so OnHide has to disconnect
    // it separately.
    if (_systems.staticStatSystem != nullptr)
        _statsRefreshed = _systems.staticStatSystem->OnRefreshed.Connect([this] { RefreshStatsView(true); });
    if (UICollectibleModifiersView* runes = CollectibleModifiersView();
        runes != nullptr && _control.runeUnlockPopup) {
        _listeners += runes->OnRuneUnlocked.Connect(
            [this](const UnlockBossChestRuneModifier& rune, int required, RectTransform* badge) {
                // Item levels count from zero and the rune popup shows them from one, hence the +
                // 1 on both sides. An item at level 2 with a rune required at 4 is shown as level
                // 3 of 5. The badge is passed on as the place the claimed rune flies to.
                _control.runeUnlockPopup->ShowUnlock(rune, CollectibleItem()->Data().Title(), required + 1,
                                                     badge);
            });
        _listeners +=
            runes->OnRuneClicked.Connect([this](const UnlockBossChestRuneModifier& rune, int required) {
                PlayCardSound(*this, kCardClickSound);
                _control.runeUnlockPopup->ShowInfo(rune, CollectibleItem()->Data().Title(),
                                                   CollectibleItem()->Level() + 1, required + 1);
            });
    }
    _materialItem = CollectibleSystem().GetMaterialItem(*CollectibleItem());
    if (_materialItem != nullptr)
        _listeners += _materialItem->OnAmountChanged.Connect([this](InventoryItem&) { RefreshAmount(); });
    RefreshRewardButton();
}

void UIUnitCardControlPopup::OnHide() {
    // Cut short, the level is left at rest.
    _levelScaleTween.Kill(true);
    UIUnitCardInfoPopup::OnHide();
    // Dropped here because OnShow connects everything anew; a connection left over would make one
    // tap upgrade twice after the popup is reopened.
    _listeners.Clear();
    _statsRefreshed.Disconnect();
    if (UnitCardItem* item = CollectibleItem())
        CollectibleSystem().ClearIsNew(*item);
}

// Needs a card, which OnShow has checked. The button is hidden when the card has no reward to
// claim or the configured reward names no item.
void UIUnitCardControlPopup::RefreshRewardButton() {
    UnitCardItem* item = CollectibleItem();
    const RewardData& reward = _systems.unitCardConfig.UnlockReward();
    if (!item->IsRewardAvailable() || reward.InventoryItemData() == nullptr) {
        _control.rewardButton.Hide();
        return;
    }
    // The item is captured now, so the claim goes to the card this button was built for, even
    // though it is made later than this call.
    _control.rewardButton.Construct(reward, [this, item] { CollectibleSystem().ClaimUnlockReward(*item); });
}

void UIUnitCardControlPopup::OnUpgrade() {
    UnitCardItem& item = *CollectibleItem();
    // Tracked before the outcome is known, so a tap that ends in the coins popup counts as a click
    // too.
    _systems.vantorAnalyticsEvents.TrackMonetisationClick("unit_card", "coin");
    const Price price = CollectibleSystem().GetLevelUpPriceList(item);
    if (_systems.notEnoughCoinsPopup != nullptr) {
        // Finds the coin icon in the price view to pass to the coins popup; it stays null when the
        // price has no coin line.
        RectTransform* coins = nullptr;
        for (const PriceData& line : price)
            if (line.Item() != nullptr && line.Item()->Guid() == "item.coins")
                coins = _control.multiPriceView.GetIconTransform(*line.Item());
        // When the coins popup opens, the upgrade is not attempted on this tap. The callback lets
        // that popup close this one as well.
        if (_systems.notEnoughCoinsPopup->TryOpen(price, "unit_card", coins, [this] { ClosePopup(); })) {
            PlayCardSound(*this, kCardClickSound);
            return;
        }
    }
    PlayCardSound(*this, kCardUpgradeSound);
    if (!CollectibleSystem().LevelUp(item))
        log::Warn("[UIUnitCardControlPopup] Not enough funds");
}

}  // namespace quorvane
