/*
 * Adapts the hero, unit card and equipment systems to the interfaces that the feature unlock rules
 * use. State is read from the systems at each call, and nothing is cached. The hero source listens
 * to the collection and raises two events of its own, while the two alert adapters hand out their
 * system's event directly.
 */
#include "app/project/feature_unlock_bridges.h"

#include "meta/cards/hero_alert_systems.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_alert_systems.h"
#include "meta/equipment/equipment_upgrade_alert_system.h"

namespace quorvane {

HeroCollectionFeatureSource::HeroCollectionFeatureSource(HeroSystem& heroSystem, const HeroConfig& heroConfig,
                                                         HeroUpgradeAlertSystem& heroUpgradeAlertSystem)
    : _heroSystem(heroSystem), _heroConfig(heroConfig), _heroUpgradeAlertSystem(heroUpgradeAlertSystem) {
    // An unlock always raises the general event first, then the trigger event if the hero is the
    // trigger. Locking raises only the trigger event, so unlocking and relocking the trigger hero
    // gives one general event and two trigger events.
    _forwards += _heroSystem.OnCollectibleItemUnlocked.Connect([this](HeroItem& hero) {
        _heroUnlocked();
        OnHeroUnlockedChanged(hero);
    });
    _forwards +=
        _heroSystem.OnCollectibleItemLocked.Connect([this](HeroItem& hero) { OnHeroUnlockedChanged(hero); });
}

int HeroCollectionFeatureSource::UnlockedHeroCount() const {
    return static_cast<int>(_heroSystem.UnlockedItems().size());
}

// Counts the configured default selection, not what the player has selected now.
int HeroCollectionFeatureSource::DefaultSelectedHeroCount() const {
    return static_cast<int>(_heroConfig.DefaultSelected().size());
}

bool HeroCollectionFeatureSource::IsSelectionTriggerHeroUnlocked() const {
    // With no trigger configured, or no item for it in the collection, the answer is false.
    const HeroItemData* trigger = _heroConfig.HeroSelectionTriggerHero();
    const HeroItem* item = trigger ? _heroSystem.GetItemByData(*trigger) : nullptr;
    return item != nullptr && item->IsUnlocked();
}

void HeroCollectionFeatureSource::OnHeroUnlockedChanged(const HeroItem& hero) {
    // Compares addresses, so the item must refer to the same catalogue object as the config. A
    // null trigger matches no hero.
    if (&hero.Data() == _heroConfig.HeroSelectionTriggerHero())
        _triggerHeroChanged();
}

void HeroCollectionFeatureSource::SetUpgradeUnlocked(bool unlocked) {
    _heroSystem.SetIsUpgradeUnlocked(unlocked);
}

void HeroCollectionFeatureSource::RefreshAllUpgradeAlerts() {
    _heroUpgradeAlertSystem.RefreshAllAlerts();
}

UnitCardUpgradeAlert::UnitCardUpgradeAlert(UnitCardUpgradeAlertSystem& alert) : _alert(alert) {}

bool UnitCardUpgradeAlert::IsAlertActive() const {
    return _alert.AlertUpgrade();
}

Event<>& UnitCardUpgradeAlert::OnAlertUpgradeChanged() {
    return _alert.OnAlertUpgradeChanged;
}

EquipmentUpgradeAlert::EquipmentUpgradeAlert(EquipmentUpgradeAlertSystem& alert) : _alert(alert) {}

bool EquipmentUpgradeAlert::IsAlertActive() const {
    return _alert.AlertUpgrade();
}

Event<>& EquipmentUpgradeAlert::OnAlertUpgradeChanged() {
    return _alert.OnAlertUpgradeChanged;
}

}  // namespace quorvane
