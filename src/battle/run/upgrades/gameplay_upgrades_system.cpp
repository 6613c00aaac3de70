/*
 * Applies upgrades and keeps the run's bookkeeping of them. Each application first acts on the run
 * objects, which the upgrade kinds reach through this system's getters; an offer pick then updates
 * the repository and the counters that the next offer is built from. Events come last, so their
 * handlers see the new state.
 */
#include "battle/run/upgrades/gameplay_upgrades_system.h"

#include "battle/run/upgrades/ability_upgrade_kinds.h"
#include "battle/run/upgrades/gameplay_upgrade_collection.h"
#include "battle/run/upgrades/gameplay_upgrade_extensions.h"
#include "battle/run/upgrades/upgrade_kinds.h"
#include "battle/run/upgrades/upgrade_run_sources.h"
#include "battle/run/upgrades/upgrades_config.h"
#include "core/formats/text_colors.h"
#include "defs/buildings/base_building_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/log.h"

#include <stdexcept>
#include <string>

namespace quorvane {

GameplayUpgradesSystem::GameplayUpgradesSystem(const UpgradesConfig& config,
                                               const GameplayUpgradeCollection& collection,
                                               IUpgradeRunSources& sources, UpgradeRunObjects runObjects)
    : _config(config), _collection(collection), _sources(sources), _runObjects(runObjects) {
    // Checked once here because AddCoinsUpgrade() dereferences the pointer without a test whenever
    // the pool runs short.
    if (config.AddCoinsUpgrade() == nullptr)
        throw std::invalid_argument("The upgrades config names no add-coins upgrade");
}

void GameplayUpgradesSystem::Initialize() {
    // Starts from an empty pool, so retired upgrades and stored counts are gone too. The pick
    // totals and the last-selected record are not reset.
    _upgradesRepository = {};
    _currentRoundIndex = 0;
    // AddUpgrade ignores repeats, so a card that the sources list twice enters the pool once.
    for (const AddBuildingUpgrade* card : _sources.UnlockedBuildingCards())
        _upgradesRepository.AddUpgrade(*card);
}

void GameplayUpgradesSystem::ApplyUpgrade(const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
    ApplyUpgradeKind(upgrade, *this);
    // The new mark is cleared for a building card from any source, not just for offer picks.
    if (const auto* card = dynamic_cast<const AddBuildingUpgrade*>(&upgrade))
        _sources.ClearIsNewGameplay(*card);
    if (source == UpgradeSource::Default) {
        _upgradesRepository.ProcessUpgradeApplication(upgrade);
        // This record grows with each offer pick until ClearLastSelectedUpgradesRecord empties it.
        _lastSelectedUpgradesRecord.push_back(&upgrade);
        ++_totalSelectedUpgradesCount;
        if (IsUnitSpawn(&upgrade))
            ++_selectedUnitSpawnCount;
        // Handlers run after the pool and the counts have moved, but the selection is still the
        // offer picked from. Building a new offer before this point would lose it.
        OnUpgradeApplied(upgrade, source);
    }
    OnUpgradeAppliedObserved(upgrade, source);
}

void GameplayUpgradesSystem::ApplyUpgrade(std::string_view guid, UpgradeSource source) {
    const BaseGameplayUpgrade* upgrade = _collection.GetData(guid);
    if (upgrade == nullptr) {
        log::Warn("{}", ToRedColor("UPGRADE NOT FOUND <" + std::string(guid) + ">"));
        return;
    }
    ApplyUpgrade(*upgrade, source);
}

void GameplayUpgradesSystem::RestoreAbilityUpgrades(const std::vector<std::string>& appliedGuids) {
    // Upgrades are restored in the saved order; a guid the collection does not know is skipped
    // without a log entry.
    for (const std::string& guid : appliedGuids)
        if (const BaseGameplayUpgrade* upgrade = _collection.GetData(guid))
            RestoreAbilityUpgradeKind(*upgrade, *this);
}

const BaseGameplayUpgrade& GameplayUpgradesSystem::GetRandomUpgrade() const {
    const auto* upgrade = GameplayUpgradeExtensions::GetRandomWeighted(GetAvailableUpgrades());
    return upgrade == nullptr ? AddCoinsUpgrade() : *upgrade;
}

const std::vector<const BaseGameplayUpgrade*>& GameplayUpgradesSystem::GetAvailableUpgrades() const {
    return _upgradesRepository.GetAvailableUpgrades();
}

RarityType GameplayUpgradesSystem::GetUpgradeRarity(const AddBuildingUpgrade& upgrade) const {
    return _sources.GetUpgradeRarity(upgrade);
}

// Null gives false, because dynamic_cast of a null pointer is null. Other upgrade kinds and cards
// without building data give false as well.
bool GameplayUpgradesSystem::IsUnitSpawn(const BaseGameplayUpgrade* upgrade) {
    const auto* card = dynamic_cast<const AddBuildingUpgrade*>(upgrade);
    return card != nullptr && card->BaseBuildingData() != nullptr &&
           card->BaseBuildingData()->BuildingType() == BuildingType::UNIT_SPAWN;
}

// The values are read when the next pool offer is built, so an offer already on display stays as
// it is. An openingUnitSpawnPicks of 0 or less turns the whole rule off.
void GameplayUpgradesSystem::SetOpeningUnitSpawnRule(std::int32_t openingPicksCount,
                                                     std::int32_t openingUnitSpawnPicks) {
    _openingPicksCount = openingPicksCount;
    _openingUnitSpawnPicks = openingUnitSpawnPicks;
}

const BaseGameplayUpgrade& GameplayUpgradesSystem::AddCoinsUpgrade() const {
    return *_config.AddCoinsUpgrade();
}

}  // namespace quorvane
