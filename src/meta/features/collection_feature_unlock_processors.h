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
class FeatureItemData;
class FeatureUnlockConfig;
class FeatureUnlockSystem;
template <class T>
class Ref;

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

// A MANUAL feature that waits for the hero feature and for a trigger of its own: checked at start, on
// the hero feature's unlock and on every raise of the trigger, until the feature itself unlocks.
class HeroGatedFeatureUnlockProcessor {
  public:
    HeroGatedFeatureUnlockProcessor(const HeroGatedFeatureUnlockProcessor&) = delete;
    HeroGatedFeatureUnlockProcessor& operator=(const HeroGatedFeatureUnlockProcessor&) = delete;
    virtual ~HeroGatedFeatureUnlockProcessor() = default;

  protected:
    using Slot = const Ref<FeatureItemData>& (FeatureUnlockConfig::*)() const;
    HeroGatedFeatureUnlockProcessor(FeatureUnlockSystem& features, const FeatureUnlockConfig& config,
                                    Slot feature);

    virtual bool IsTriggerMet() const = 0;
    virtual Event<>& Trigger() = 0;

  private:
    void Check();

    FeatureUnlockSystem& _features;
    FeatureItem* _feature = nullptr;
    FeatureItem* _heroFeature = nullptr;
    Connection _initialized;
    Connections _watches;
};

// Its trigger: the selection's trigger hero is unlocked.
class HeroSelectionFeatureUnlockProcessor final : public HeroGatedFeatureUnlockProcessor {
  public:
    HeroSelectionFeatureUnlockProcessor(FeatureUnlockSystem& features, const FeatureUnlockConfig& config,
                                        HeroFeatureSource& heroes);

  private:
    bool IsTriggerMet() const override { return _heroes.IsSelectionTriggerHeroUnlocked(); }
    Event<>& Trigger() override { return _heroes.OnSelectionTriggerHeroUnlockedChanged(); }

    HeroFeatureSource& _heroes;
};

// Its trigger: some unit card can be upgraded.
class UnitCardUpgradeFeatureUnlockProcessor final : public HeroGatedFeatureUnlockProcessor {
  public:
    UnitCardUpgradeFeatureUnlockProcessor(FeatureUnlockSystem& features, const FeatureUnlockConfig& config,
                                          UpgradeAlert& unitCardUpgradeAlert);

  private:
    bool IsTriggerMet() const override { return _alert.IsAlertActive(); }
    Event<>& Trigger() override { return _alert.OnAlertUpgradeChanged(); }

    UpgradeAlert& _alert;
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
