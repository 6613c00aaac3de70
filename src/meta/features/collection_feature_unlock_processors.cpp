/*
 * Turns hero, alert and feature events into pending unlocks. Each constructor only connects to the
 * feature system's initialization; that handler looks up the feature, connects the watches and
 * runs a first check for conditions already met. The checks then repeat on each watched event. The
 * hero upgrade rule differs: it passes the feature's state on to the hero collection.
 */
#include "meta/features/collection_feature_unlock_processors.h"

#include "defs/features/feature_unlock_config.h"
#include "meta/features/feature_unlock_system.h"

namespace quorvane {
namespace {

// The feature's item while it is locked and MANUAL, the only state in which these rules act.
FeatureItem* LockedManual(FeatureUnlockSystem& features, const Ref<FeatureItemData>& slot) {
    // Null when the configured feature has no item, which the callers treat as nothing to do.
    FeatureItem* item = features.GetFeatureItem(slot.Guid());
    if (!item || item->IsUnlocked() || item->Data().FeatureUnlockType() != FeatureUnlockType::MANUAL)
        return nullptr;
    return item;
}

// Ends `watches` once `item` unlocks.
void StopOnUnlock(FeatureItem& item, Connections& watches) {
    // The connection is kept in the same collection it clears, and other status changes leave the
    // watches running. The collection is captured by reference, so it must outlive the connection.
    watches += item.OnFeatureItemStatusChanged.Connect([&watches](const FeatureItem& changed) {
        if (changed.IsUnlocked())
            watches.Clear();
    });
}

}  // namespace

HeroFeatureUnlockProcessor::HeroFeatureUnlockProcessor(FeatureUnlockSystem& features,
                                                       const FeatureUnlockConfig& config,
                                                       HeroFeatureSource& heroes)
    : _features(features), _heroes(heroes) {
    _initialized = _features.OnInitialized.Connect([this, &config] {
        // Drops the watches of an earlier initialization, so that a repeated one does not check
        // twice per event.
        _watches.Clear();
        _feature = LockedManual(_features, config.HeroFeature());
        if (!_feature)
            return;
        _watches += _heroes.OnCollectibleItemUnlocked().Connect([this] { Check(); });
        // Connected before the first Check, so that an unlock following from it already ends the
        // watches.
        StopOnUnlock(*_feature, _watches);
        Check();
    });
}

// Reached only after the handler found a feature, hence no null test. The count must exceed the
// default: with a default of 3, the third hero changes nothing and the fourth makes the feature
// pending. While the feature stays locked, each further hero unlock hands it over again.
void HeroFeatureUnlockProcessor::Check() {
    if (!_feature->IsUnlocked() && _heroes.UnlockedHeroCount() > _heroes.DefaultSelectedHeroCount())
        _features.AddPendingUnlockFeature(*_feature);
}

HeroGatedFeatureUnlockProcessor::HeroGatedFeatureUnlockProcessor(FeatureUnlockSystem& features,
                                                                 const FeatureUnlockConfig& config,
                                                                 Slot feature)
    : _features(features) {
    // The virtual Trigger and IsTriggerMet are called from this handler, not from the constructor,
    // where the derived part does not exist yet. The derived object must therefore be complete
    // before initialization is raised. The config is held by reference and has to live until then.
    _initialized = _features.OnInitialized.Connect([this, &config, feature] {
        _watches.Clear();
        _feature = LockedManual(_features, (config.*feature)());
        // Fetched whatever its state: if the hero feature is already unlocked, no status change
        // need follow, and the Check below covers that case.
        _heroFeature = _features.GetFeatureItem(config.HeroFeature().Guid());
        if (!_feature || !_heroFeature)
            return;
        _watches += _heroFeature->OnFeatureItemStatusChanged.Connect([this](const FeatureItem& hero) {
            if (hero.IsUnlocked())
                Check();
        });
        _watches += Trigger().Connect([this] { Check(); });
        StopOnUnlock(*_feature, _watches);
        Check();
    });
}

// The hero unlock and the trigger may come in either order; whichever comes second finds both
// conditions met.
void HeroGatedFeatureUnlockProcessor::Check() {
    if (!_feature->IsUnlocked() && _heroFeature->IsUnlocked() && IsTriggerMet())
        _features.AddPendingUnlockFeature(*_feature);
}

// The member pointer tells the base which feature to read from the config; only the trigger is
// supplied here.
HeroSelectionFeatureUnlockProcessor::HeroSelectionFeatureUnlockProcessor(FeatureUnlockSystem& features,
                                                                         const FeatureUnlockConfig& config,
                                                                         HeroFeatureSource& heroes)
    : HeroGatedFeatureUnlockProcessor(features, config, &FeatureUnlockConfig::HeroSelection),
      _heroes(heroes) {}

UnitCardUpgradeFeatureUnlockProcessor::UnitCardUpgradeFeatureUnlockProcessor(
    FeatureUnlockSystem& features, const FeatureUnlockConfig& config, UpgradeAlert& unitCardUpgradeAlert)
    : HeroGatedFeatureUnlockProcessor(features, config, &FeatureUnlockConfig::UnitCardUpgrades),
      _alert(unitCardUpgradeAlert) {}

EquipmentUpgradeFeatureUnlockProcessor::EquipmentUpgradeFeatureUnlockProcessor(
    FeatureUnlockSystem& features, const FeatureUnlockConfig& config, UpgradeAlert& equipmentUpgradeAlert)
    : _features(features), _alert(equipmentUpgradeAlert) {
    _initialized = _features.OnInitialized.Connect([this, &config] {
        _watches.Clear();
        // Whatever its type: a DISABLED equipment feature still unlocks by this rule.
        _feature = _features.GetFeatureItem(config.EquipmentUpgrades().Guid());
        if (!_feature || _feature->IsUnlocked())
            return;
        // The event also comes when the alert goes off, so Check reads the alert's state instead
        // of taking the event as a yes.
        _watches += _alert.OnAlertUpgradeChanged().Connect([this] { Check(); });
        StopOnUnlock(*_feature, _watches);
        Check();
    });
}

void EquipmentUpgradeFeatureUnlockProcessor::Check() {
    if (!_feature->IsUnlocked() && _alert.IsAlertActive())
        _features.AddPendingUnlockFeature(*_feature);
}

HeroUpgradeFeatureUnlockProcessor::HeroUpgradeFeatureUnlockProcessor(FeatureUnlockSystem& features,
                                                                     const FeatureUnlockConfig& config,
                                                                     HeroFeatureSource& heroes)
    : _heroes(heroes) {
    _initialized = features.OnInitialized.Connect([this, &features, &config] {
        _statusChanged.Disconnect();
        _feature = features.GetFeatureItem(config.HeroUpgrades().Guid());
        if (!_feature)
            return;
        // An already unlocked feature needs no listener; its state is copied once below.
        if (!_feature->IsUnlocked())
            _statusChanged =
                _feature->OnFeatureItemStatusChanged.Connect([this](const FeatureItem&) { CopyState(); });
        // Copied in both cases, so the hero collection is also told that upgrades are still
        // locked.
        CopyState();
    });
}

void HeroUpgradeFeatureUnlockProcessor::CopyState() {
    // Set before the refresh, so that the alerts are refreshed with the new state in place.
    _heroes.SetUpgradeUnlocked(_feature->IsUnlocked());
    _heroes.RefreshAllUpgradeAlerts();
}

}  // namespace quorvane
