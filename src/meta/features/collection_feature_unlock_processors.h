#pragma once
// The unlock rules of the features that follow the hero collection and the upgrade alerts. Each is made
// once at start and acts once the feature items exist; the MANUAL ones act only while their feature is
// locked and MANUAL then, and stop listening once it unlocks.
//
// Heroes: once more heroes are unlocked than the default selection holds. Hero selection: once the hero
// feature and the selection's trigger hero are both unlocked. Unit-card upgrades: once the hero feature is
// unlocked and some card can be upgraded. Equipment upgrades, whatever the feature's type: once some
// equipment can be upgraded. Hero upgrades are never made pending here: their unlocked state is copied
// into the hero collection, which refreshes its upgrade alerts.

#include "engine/base/event.h"

namespace quorvane {

class FeatureItem;
class FeatureUnlockConfig;
class FeatureUnlockSystem;

// What the rules need of the hero collection and its configuration.
class HeroFeatureSource {
  public:
    virtual ~HeroFeatureSource() = default;
    virtual int UnlockedHeroCount() const = 0;
    virtual int DefaultSelectedHeroCount() const = 0;
    virtual Event<>& OnCollectibleItemUnlocked() = 0;
    virtual bool IsSelectionTriggerHeroUnlocked() const = 0;
    virtual Event<>& OnSelectionTriggerHeroUnlockedChanged() = 0;
    virtual void SetUpgradeUnlocked(bool unlocked) = 0;
    virtual void RefreshAllUpgradeAlerts() = 0;
};

// An alert that is on while something can be upgraded.
class UpgradeAlert {
  public:
    virtual ~UpgradeAlert() = default;
    virtual bool IsAlertActive() const = 0;
    virtual Event<>& OnAlertUpgradeChanged() = 0;
};

class HeroFeatureUnlockProcessor {
  public:
    HeroFeatureUnlockProcessor(FeatureUnlockSystem& features, const FeatureUnlockConfig& config,
                               HeroFeatureSource& heroes);

  private:
    void Check();

    FeatureUnlockSystem& _features;
    HeroFeatureSource& _heroes;
    FeatureItem* _feature = nullptr;
    Connection _initialized;
    Connections _watches;
};

class HeroSelectionFeatureUnlockProcessor {
  public:
    HeroSelectionFeatureUnlockProcessor(FeatureUnlockSystem& features, const FeatureUnlockConfig& config,
                                        HeroFeatureSource& heroes);

  private:
    void Check();

    FeatureUnlockSystem& _features;
    HeroFeatureSource& _heroes;
    FeatureItem* _feature = nullptr;
    FeatureItem* _heroFeature = nullptr;
    Connection _initialized;
    Connections _watches;
};

class UnitCardUpgradeFeatureUnlockProcessor {
  public:
    UnitCardUpgradeFeatureUnlockProcessor(FeatureUnlockSystem& features, const FeatureUnlockConfig& config,
                                          UpgradeAlert& unitCardUpgradeAlert);

  private:
    void Check();

    FeatureUnlockSystem& _features;
    UpgradeAlert& _alert;
    FeatureItem* _feature = nullptr;
    FeatureItem* _heroFeature = nullptr;
    Connection _initialized;
    Connections _watches;
};

class EquipmentUpgradeFeatureUnlockProcessor {
  public:
    EquipmentUpgradeFeatureUnlockProcessor(FeatureUnlockSystem& features, const FeatureUnlockConfig& config,
                                           UpgradeAlert& equipmentUpgradeAlert);

  private:
    void Check();

    FeatureUnlockSystem& _features;
    UpgradeAlert& _alert;
    FeatureItem* _feature = nullptr;
    Connection _initialized;
    Connections _watches;
};

class HeroUpgradeFeatureUnlockProcessor {
  public:
    HeroUpgradeFeatureUnlockProcessor(FeatureUnlockSystem& features, const FeatureUnlockConfig& config,
                                      HeroFeatureSource& heroes);

  private:
    void CopyState();

    HeroFeatureSource& _heroes;
    FeatureItem* _feature = nullptr;
    Connection _initialized;
    Connection _statusChanged;
};

}  // namespace quorvane
