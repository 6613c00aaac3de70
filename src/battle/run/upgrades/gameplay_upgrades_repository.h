#pragma once
// The pool of one run's in-run upgrades. The available list is what draws may take, in the order of the
// weighted walk, without duplicates. An upgrade that another pick retires goes to the removed list and
// never rejoins; one that leaves by its own maximum count is only taken off the available list, so a later
// pick that adds it brings it back. Counts are kept only for upgrades that may be picked more than once.

#include "engine/base/ordered_map.h"
#include "engine/content/ref.h"

#include <cstdint>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;

class GameplayUpgradesRepository {
  public:
    const std::vector<const BaseGameplayUpgrade*>& GetAvailableUpgrades() const { return _availableUpgrades; }
    const std::vector<const BaseGameplayUpgrade*>& RemovedUpgrades() const { return _removedUpgrades; }
    // Offer picks so far of an upgrade that may be picked more than once; 0 when none is stored.
    std::int32_t AppliedCount(const BaseGameplayUpgrade& upgrade) const;

    // Nothing for a retired or an already available upgrade.
    void AddUpgrade(const BaseGameplayUpgrade& upgrade);
    void AddUpgrades(const std::vector<Ref<BaseGameplayUpgrade>>& upgrades);
    // Retires the upgrade for good.
    void RemoveUpgrade(const BaseGameplayUpgrade& upgrade);
    void RemoveUpgrades(const std::vector<Ref<BaseGameplayUpgrade>>& upgrades);

    // The bookkeeping of one offer pick: its count, then what it retires, then what it adds.
    void ProcessUpgradeApplication(const BaseGameplayUpgrade& upgrade);

  private:
    void RecordUpgradeApplication(const BaseGameplayUpgrade& upgrade);
    void IncrementAppliedCount(const BaseGameplayUpgrade& upgrade);
    void RemoveUpgradeFromAvailable(const BaseGameplayUpgrade& upgrade);

    std::vector<const BaseGameplayUpgrade*> _availableUpgrades;
    std::vector<const BaseGameplayUpgrade*> _removedUpgrades;
    OrderedMap<const BaseGameplayUpgrade*, std::int32_t> _appliedCount;
};

}  // namespace quorvane
