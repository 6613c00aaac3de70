/*
 * Moves upgrades between the available list, the removed list and the pick counts as offer picks
 * are recorded. Upgrades are told apart by address, so two equal definitions at different
 * addresses count as two.
 */
#include "battle/run/upgrades/gameplay_upgrades_repository.h"

#include "defs/upgrades/base_gameplay_upgrade.h"

#include <algorithm>

namespace quorvane {
namespace {

bool Contains(const std::vector<const BaseGameplayUpgrade*>& list, const BaseGameplayUpgrade& upgrade) {
    return std::find(list.begin(), list.end(), &upgrade) != list.end();
}

}  // namespace

// The count is dropped when the maximum is reached, so 0 can also mean a finished upgrade, not
// just an unpicked one.
std::int32_t GameplayUpgradesRepository::AppliedCount(const BaseGameplayUpgrade& upgrade) const {
    const auto it = _appliedCount.find(&upgrade);
    return it == _appliedCount.end() ? 0 : it->second;
}

void GameplayUpgradesRepository::AddUpgrade(const BaseGameplayUpgrade& upgrade) {
    if (Contains(_removedUpgrades, upgrade) || Contains(_availableUpgrades, upgrade))
        return;
    _availableUpgrades.push_back(&upgrade);
}

void GameplayUpgradesRepository::AddUpgrades(const std::vector<Ref<BaseGameplayUpgrade>>& upgrades) {
    for (const Ref<BaseGameplayUpgrade>& upgrade : upgrades)
        if (upgrade)
            AddUpgrade(*upgrade);
}

// An upgrade that was never available is recorded as well, which blocks a later AddUpgrade for it.
void GameplayUpgradesRepository::RemoveUpgrade(const BaseGameplayUpgrade& upgrade) {
    if (!Contains(_removedUpgrades, upgrade))
        _removedUpgrades.push_back(&upgrade);
    RemoveUpgradeFromAvailable(upgrade);
}

void GameplayUpgradesRepository::RemoveUpgrades(const std::vector<Ref<BaseGameplayUpgrade>>& upgrades) {
    for (const Ref<BaseGameplayUpgrade>& upgrade : upgrades)
        if (upgrade)
            RemoveUpgrade(*upgrade);
}

void GameplayUpgradesRepository::ProcessUpgradeApplication(const BaseGameplayUpgrade& upgrade) {
    // Recording comes before adding, so a single-use upgrade that lists itself among its additions
    // leaves the pool and then rejoins it.
    RecordUpgradeApplication(upgrade);
    RemoveUpgrades(upgrade.RemoveUpgrades());
    AddUpgrades(upgrade.AddUpgrades());
}

void GameplayUpgradesRepository::RecordUpgradeApplication(const BaseGameplayUpgrade& upgrade) {
    // A maximum of 1 or less means a single pick.
    if (upgrade.MaxUpgradesAmount() > 1)
        IncrementAppliedCount(upgrade);
    else
        RemoveUpgradeFromAvailable(upgrade);
}

void GameplayUpgradesRepository::IncrementAppliedCount(const BaseGameplayUpgrade& upgrade) {
    const auto it = _appliedCount.find(&upgrade);
    if (it == _appliedCount.end()) {
        _appliedCount.insert_or_assign(&upgrade, 1);
        return;
    }
    const std::int32_t count = it->second + 1;
    // With a maximum of 3, the first pick stores 1, the second stores 2, and the third erases the
    // count and takes the upgrade off the list. If it is added again later, it starts over with
    // three picks.
    if (count >= upgrade.MaxUpgradesAmount()) {
        _appliedCount.erase(&upgrade);
        RemoveUpgradeFromAvailable(upgrade);
    } else {
        _appliedCount.insert_or_assign(&upgrade, count);
    }
}

void GameplayUpgradesRepository::RemoveUpgradeFromAvailable(const BaseGameplayUpgrade& upgrade) {
    const auto it = std::find(_availableUpgrades.begin(), _availableUpgrades.end(), &upgrade);
    if (it != _availableUpgrades.end())
        _availableUpgrades.erase(it);
}

}  // namespace quorvane
