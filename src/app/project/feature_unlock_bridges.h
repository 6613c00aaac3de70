#pragma once
// What the feature unlock rules of the collections watch, answered by the real systems: the hero
// collection with its config and upgrade alerts, and the unit card and equipment upgrade alerts.

#include "engine/base/event.h"
#include "meta/features/collection_feature_unlock_processors.h"

namespace quorvane {

class EquipmentUpgradeAlertSystem;
class HeroConfig;
class HeroItem;
class HeroSystem;
class HeroUpgradeAlertSystem;
class UnitCardUpgradeAlertSystem;

class HeroCollectionFeatureSource final : public HeroFeatureSource {
  public:
    HeroCollectionFeatureSource(HeroSystem& heroSystem, const HeroConfig& heroConfig,
                                HeroUpgradeAlertSystem& heroUpgradeAlertSystem);

    int UnlockedHeroCount() const override;
    int DefaultSelectedHeroCount() const override;
    Event<>& OnCollectibleItemUnlocked() override { return _heroUnlocked; }
    bool IsSelectionTriggerHeroUnlocked() const override;
    Event<>& OnSelectionTriggerHeroUnlockedChanged() override { return _triggerHeroChanged; }
    void SetUpgradeUnlocked(bool unlocked) override;
    void RefreshAllUpgradeAlerts() override;

  private:
    // The trigger hero's item is made anew at every load, so its changes are read off the collection.
    void OnHeroUnlockedChanged(const HeroItem& hero);

    HeroSystem& _heroSystem;
    const HeroConfig& _heroConfig;
    HeroUpgradeAlertSystem& _heroUpgradeAlertSystem;
    Event<> _heroUnlocked;
    Event<> _triggerHeroChanged;
    Connections _forwards;
};

class UnitCardUpgradeAlert final : public UpgradeAlert {
  public:
    explicit UnitCardUpgradeAlert(UnitCardUpgradeAlertSystem& alert);
    bool IsAlertActive() const override;
    Event<>& OnAlertUpgradeChanged() override;

  private:
    UnitCardUpgradeAlertSystem& _alert;
};

class EquipmentUpgradeAlert final : public UpgradeAlert {
  public:
    explicit EquipmentUpgradeAlert(EquipmentUpgradeAlertSystem& alert);
    bool IsAlertActive() const override;
    Event<>& OnAlertUpgradeChanged() override;

  private:
    EquipmentUpgradeAlertSystem& _alert;
};

}  // namespace quorvane
