/*
 * Runs a hero's page: it fills in level, price, stats, modifiers and reward, and passes the
 * player's select, upgrade and claim on to the hero system. OnShow connects the listeners, picks
 * the opening tab and fills the page; OnHide disconnects them. The tab toggles hold the state of
 * the page, and the containers and the new-cards alert are derived from them. Whether upgrading is
 * unlocked decides the tab lock, the opening tab and the level-up controls, so a change of the
 * feature's status refreshes the lock and the controls while the page is open.
 */
#include "ui/heroes/ui_hero_control_popup.h"

#include "core/analytics/vantor_analytics_events.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/stats/stat_types.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "meta/cards/hero_modifier_resolver.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_item.h"
#include "meta/features/feature_unlock_system.h"
#include "ui/cards/card_sounds.h"
#include "ui/cards/ui_collectible_amount_element.h"
#include "ui/cards/ui_collectible_modifiers_view.h"
#include "ui/cards/ui_collectible_reward_button.h"
#include "ui/cards/ui_unit_card_inventory_views.h"
#include "ui/heroes/ui_hero_unit_card_new_alert.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_not_enough_coins_popup.h"
#include "ui/rewards/ui_price_view.h"

#include <fmt/format.h>

namespace quorvane {

UIHeroControlPopup::UIHeroControlPopup(CollectibleInfoParts info, Parts parts, Systems systems)
    : UIBaseCollectibleInfoPopup(info, systems.heroSystem, systems.rarityConfig),
      _parts(parts),
      _systems(systems) {
    // The feature item is looked up once and kept. It stays null when no upgrade feature is
    // configured or the system does not know it, and IsHeroUpgradeUnlocked then asks the hero
    // system instead.
    if (const FeatureItemData* feature = systems.featureUnlockConfig.HeroUpgrades().Get())
        _heroUpgradeFeatureItem = systems.featureUnlockSystem.GetFeatureItem(feature->Guid());
    // The button stays silent: the popup plays the upgrade only when a level is bought.
    _parts.upgradeButton.SetActionSoundData("");
}

bool UIHeroControlPopup::IsCardsTabActive() const {
    return _parts.cardsTab.IsOn();
}

bool UIHeroControlPopup::IsHeroUpgradeUnlocked() const {
    return _heroUpgradeFeatureItem != nullptr ? _heroUpgradeFeatureItem->IsUnlocked()
                                              : CollectibleSystem().IsUpgradeUnlocked();
}

// Brings everything that depends on the level up to date together, so that text, price, controls,
// stats and modifiers agree on one level.
void UIHeroControlPopup::RefreshLevel(HeroItem& collectibleItem, bool animated) {
    Info().levelValue.SetText(
        CollectibleSystem().IsMaxLevel(collectibleItem) ? "Max" : GetLevelText(collectibleItem.Level()));
    _parts.multiPriceView.Construct(CollectibleSystem().GetLevelUpPriceList(collectibleItem));
    RefreshLevelControls();
    RefreshStats();
    _parts.collectibleModifiersView.RefreshLevel(collectibleItem.Level());
    (void)animated;
}

// Also called when the feature's status changes, with no level at hand, so it reads the hero
// afresh and does nothing without one.
void UIHeroControlPopup::RefreshLevelControls() {
    HeroItem* hero = CollectibleItem();
    if (hero == nullptr)
        return;
    const bool unlocked = IsHeroUpgradeUnlocked();
    // Price and button go together: both are hidden while upgrades are locked and once the hero is
    // at its maximum level.
    const bool shown = unlocked && !CollectibleSystem().IsMaxLevel(*hero);
    _parts.multiPriceView.GetNode().SetActive(shown);
    _parts.upgradeButton.GetNode().SetActive(shown);
    // The amount display is optional, and it is refreshed even when the button is hidden, so a
    // locked hero upgrade still shows the material gathered.
    if (UICollectibleAmountElement* amount = _parts.collectibleAmount) {
        if (CollectibleSystem().IsMaxLevel(*hero)) {
            amount->SetMaxLevel();
        } else {
            const InventoryItem* material = CollectibleSystem().GetMaterialItem(*hero);
            // A hero with no material item in the inventory counts as having gathered 0.
            amount->RefreshAmount(material != nullptr ? material->Amount() : 0,
                                  CollectibleSystem().GetRequiredAmountMaterialForLevelUp(
                                      hero->Data().Rarity(), hero->Level()));
        }
    }
    if (!shown)
        return;
    const Price price = CollectibleSystem().GetLevelUpPriceList(*hero);
    // A price the hero cannot meet still leaves the button usable if the coins popup can open for
    // it, since OnUpgrade then offers that popup. Without a popup only CanUpgrade counts.
    const bool coinsOnly =
        _systems.notEnoughCoinsPopup != nullptr && _systems.notEnoughCoinsPopup->CanOpen(price);
    _parts.upgradeButton.SetActionable(CollectibleSystem().CanUpgrade(*hero) || coinsOnly);
}

void UIHeroControlPopup::RefreshStats() {
    const HeroItem* hero = CollectibleItem();
    if (hero == nullptr)
        return;
    const auto multipliers = hero->Data().GetUnitStatMultipliers(hero->Level());
    // A stat the hero does not raise is absent from the map and reads "+0%".
    const auto percent = [&multipliers](UnitStatType stat) {
        auto found = multipliers.find(stat);
        return FormatBonus(found != multipliers.end() ? found->second : 0.0f);
    };
    _parts.uiStatHealth.SetText(percent(UnitStatType::HP));
    _parts.uiStatDamage.SetText(percent(UnitStatType::DAMAGE));
}

std::string UIHeroControlPopup::FormatBonus(float multiplier) {
    // The multiplier is a fraction, so 0.2 becomes 20 and reads "+20%".
    return "+" + FormatFixed(static_cast<double>(multiplier) * 100.0, 0) + "%";
}

void UIHeroControlPopup::OnShow() {
    UIBaseCollectibleInfoPopup::OnShow();
    // Shown without a hero (never by the navigator), it has nothing to show but its way out.
    if (CollectibleItem() == nullptr)
        return;
    HeroItem& hero = *CollectibleItem();
    // A hero that is already active needs no slot, so its select button is hidden.
    _parts.selectButton.GetNode().SetActive(!hero.IsActive());
    RefreshStats();
    _listeners += _parts.selectButton.OnClick().Connect([this] { OnSelect(); });
    _listeners += _parts.upgradeButton.OnClick().Connect([this] { OnUpgrade(); });
    if (_heroUpgradeFeatureItem != nullptr)
        _listeners += _heroUpgradeFeatureItem->OnFeatureItemStatusChanged.Connect([this](const FeatureItem&) {
            RefreshTabLock();
            RefreshLevelControls();
        });
    _listeners += _parts.upgradeTab.onValueChanged.Connect([this](bool isOn) { OnUpgradeTabChanged(isOn); });
    _listeners += _parts.cardsTab.onValueChanged.Connect([this](bool isOn) { OnCardsTabChanged(isOn); });
    // Keeps the last reported state, because the mark also depends on the open tab and has to be
    // worked out again when the tab changes.
    _listeners += _parts.unitCardNewAlert.OnAlertVisibilityChanged.Connect([this](bool visible) {
        _hasNewCards = visible;
        RefreshAlertVisibility();
    });
    if (IsHeroUpgradeUnlocked()) {
        _systems.vantorAnalyticsEvents.TrackMonetisationImpression("hero_upgrade");
        // The tabs are set without notifying, so the handlers connected above do not run. This is
        // why the containers are refreshed by hand below.
        _parts.upgradeTab.SetIsOn(true, false);
        _parts.cardsTab.SetIsOn(false, false);
    } else {
        _parts.upgradeTab.SetIsOn(false, false);
        _parts.cardsTab.SetIsOn(true, false);
        // Called directly because the silent change does not reach OnCardsTabChanged; without it
        // the card list would have no hero and the cards-tab event would not fire.
        ActivateCardsTab();
    }
    RefreshTabLock();
    RefreshContainers();
    _parts.collectibleModifiersView.Construct(
        _systems.heroModifierResolver.GetModifiers(hero.Data()), hero.Data().LevelRequirements(),
        hero.Level(), [](const BaseModifier& modifier) { return modifier.GetDescription(); });
    // The alert can only be read after Init has given it this hero. Its state is then taken
    // directly, so the mark is right even if Init reports no change.
    _parts.unitCardNewAlert.Init(hero);
    _hasNewCards = _parts.unitCardNewAlert.IsVisible();
    RefreshAlertVisibility();
    RefreshRewardButton();
}

void UIHeroControlPopup::OnHide() {
    UIBaseCollectibleInfoPopup::OnHide();
    // OnShow connects anew each time, so leaving these in place would make one tap act twice after
    // the page is reopened.
    _listeners.Clear();
    if (HeroItem* hero = CollectibleItem())
        CollectibleSystem().ClearIsNew(*hero);
}

// The tab and its locked button stand in for each other: exactly one of them is active.
void UIHeroControlPopup::RefreshTabLock() {
    const bool unlocked = IsHeroUpgradeUnlocked();
    _parts.upgradeTab.GetNode().SetActive(unlocked);
    _parts.upgradeTabLockedButton.GetNode().SetActive(!unlocked);
    if (!unlocked && _heroUpgradeFeatureItem != nullptr) {
        _parts.upgradeTabLockedButton.SetActionable(false);
        // Level indices count from 0 and players from 1, so an index of 4 reads "Reach lvl. 5".
        _parts.upgradeTabLockedButton.SetMessage(
            fmt::format("Reach lvl. {}", _heroUpgradeFeatureItem->Data().LevelIndex() + 1));
    }
}

void UIHeroControlPopup::RefreshContainers() {
    _parts.upgradeContainer.SetActive(_parts.upgradeTab.IsOn());
    _parts.cardsContainer.SetActive(_parts.cardsTab.IsOn());
}

// Counts the attached cards that are unlocked. An entry without data or without an item adds to
// the total only: with 5 entries, 3 unlocked and 1 without an item, it reads "Unlocked: 3/5".
// Needs a hero to be set.
void UIHeroControlPopup::RefreshCardsTitle() {
    const UnitCardList attached = CollectibleItem()->Data().AttachedUnitCards();
    int unlocked = 0;
    for (const UnitCardItemData* data : attached) {
        const UnitCardItem* card = data == nullptr ? nullptr : _systems.unitCardSystem.GetItemByData(*data);
        if (card != nullptr && card->IsUnlocked())
            ++unlocked;
    }
    _parts.cardsUnlockedCount.SetText(fmt::format("Unlocked: {}/{}", unlocked, attached.size()));
}

void UIHeroControlPopup::RefreshAlertVisibility() {
    // The mark points to the cards tab, so it is hidden while that tab is already open.
    _parts.unitCardNewAlert.GetNode().SetActive(_hasNewCards && !_parts.cardsTab.IsOn());
}

void UIHeroControlPopup::RefreshRewardButton() {
    HeroItem* hero = CollectibleItem();
    // The reward comes from the hero settings, not from the hero; the hero only tells whether its
    // own is still to be claimed.
    const RewardData& reward = CollectibleSystem().HeroSettings().UnlockReward();
    if (hero == nullptr || !hero->IsRewardAvailable() || reward.InventoryItemData() == nullptr) {
        _parts.rewardButton.Hide();
        return;
    }
    _parts.rewardButton.Construct(reward, [this, hero] { CollectibleSystem().ClaimUnlockReward(*hero); });
}

// The list, the count and the containers are ready before the event fires, so its listeners find
// the tab filled and showing.
void UIHeroControlPopup::ActivateCardsTab() {
    _parts.unitCardInventoryView.SetHeroItem(*CollectibleItem());
    RefreshCardsTitle();
    RefreshContainers();
    _onCardsTabActivated();
}

void UIHeroControlPopup::OnUpgradeTabChanged(bool isOn) {
    // Acts only when switched on. When the cards tab takes over, its own handler refreshes the
    // containers.
    if (isOn)
        RefreshContainers();
}

void UIHeroControlPopup::OnCardsTabChanged(bool isOn) {
    if (isOn)
        ActivateCardsTab();
    // Runs for both directions, as leaving the cards tab may bring the mark back.
    RefreshAlertVisibility();
}

void UIHeroControlPopup::OnSelect() {
    CollectibleSystem().SelectSlotForHero(*CollectibleItem());
    ClosePopup();
}

void UIHeroControlPopup::OnUpgrade() {
    HeroItem& hero = *CollectibleItem();
    // Counts the tap itself, before it is known whether the level can be paid for.
    _systems.vantorAnalyticsEvents.TrackMonetisationClick("hero_upgrade", "coin");
    const Price price = CollectibleSystem().GetLevelUpPriceList(hero);
    if (_systems.notEnoughCoinsPopup != nullptr) {
        RectTransform* coins = nullptr;
        // Finds the coin icon in the price, for the popup to refer to; it stays null if the price
        // has no coins.
        for (const PriceData& line : price)
            if (line.Item() != nullptr && line.Item()->Guid() == "item.coins")
                coins = _parts.multiPriceView.GetIconTransform(*line.Item());
        // True means that the popup has taken over, so the tap ends here without a level-up. The
        // callback lets it close this page.
        if (_systems.notEnoughCoinsPopup->TryOpen(price, "hero_upgrade", coins, [this] { ClosePopup(); })) {
            PlayCardSound(*this, kCardClickSound);
            return;
        }
    }
    PlayCardSound(*this, kCardUpgradeSound);
    if (!CollectibleSystem().LevelUp(hero))
        log::Warn("[UIHeroControlPopup] Not enough funds");
}

}  // namespace quorvane
