#pragma once
// The in-run upgrades of one battle scene: the pool, the offers of three built from it (the opening
// cards, the level-up offers and their rerolls, the whole-hand reroll), single draws for the mini-games,
// and the one path through which any upgrade is applied. Only a pick from an offer (source Default)
// moves the pool, the counts and the stage's scripted rounds; every source reaches the observers.
//
// An offer always has three entries: the add-coins card fills each place the pool cannot. The stage's
// rounds fix the content of its first offers, one round per offer built, rerolls included. The pool and
// the counts are not saved: a resumed run builds them afresh.

#include "battle/run/upgrades/gameplay_upgrade_selection.h"
#include "battle/run/upgrades/gameplay_upgrades_repository.h"
#include "battle/run/upgrades/upgrade_source.h"
#include "defs/items/rarity.h"
#include "engine/base/event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class AddBuildingUpgrade;
class AppliedAbilityUpgrades;
class BaseGameplayUpgrade;
class BuildingPlacementSystem;
class Castle;
class GameplayInventorySystem;
class GameplayRewardSystem;
class GameplayUpgradeCollection;
class IUpgradeRunSources;
class SharedUnitRepository;
class StageUpgradeRound;
class UpgradesConfig;

// The run objects that the upgrade kinds act on; a kind whose object is missing logs and does nothing.
struct UpgradeRunObjects {
    SharedUnitRepository* sharedUnits = nullptr;
    GameplayRewardSystem* rewards = nullptr;
    BuildingPlacementSystem* placement = nullptr;
    GameplayInventorySystem* inventory = nullptr;
    Castle* castle = nullptr;
    // The run's record of its ability upgrades, which the board's factory hands to buildings made later.
    AppliedAbilityUpgrades* abilityUpgrades = nullptr;
};

class GameplayUpgradesSystem {
  public:
    GameplayUpgradesSystem(const UpgradesConfig& config, const GameplayUpgradeCollection& collection,
                           IUpgradeRunSources& sources, UpgradeRunObjects runObjects = {});
    GameplayUpgradesSystem(const GameplayUpgradesSystem&) = delete;
    GameplayUpgradesSystem& operator=(const GameplayUpgradesSystem&) = delete;

    // Builds the pool; once, before the first offer.
    void Initialize();

    void RefreshFirstUpgrades();
    void RefreshThreeUpgrades();
    // A new offer without the upgrades of the one on display (unless a stage round fixes it).
    void RerollUpgrades();
    // Three new cards into the hand in place of the cards it holds.
    void RerollOpeningHand();

    void ApplyUpgrade(const BaseGameplayUpgrade& upgrade, UpgradeSource source);
    // Logs and applies nothing for a guid the collection does not know.
    void ApplyUpgrade(std::string_view guid, UpgradeSource source);
    // A resumed run, before its buildings are restored: the ability changes among the saved picks are made
    // again and recorded; every other upgrade's effect comes back with the board, its stats and the
    // inventory. Nothing moves the pool, the counts or the observers.
    void RestoreAbilityUpgrades(const std::vector<std::string>& appliedGuids);

    // One weighted draw, left in the pool; the add-coins card from an empty pool.
    const BaseGameplayUpgrade& GetRandomUpgrade() const;
    const std::vector<const BaseGameplayUpgrade*>& GetAvailableUpgrades() const;
    RarityType GetUpgradeRarity(const AddBuildingUpgrade& upgrade) const;
    // A building card that places a unit-spawn building.
    static bool IsUnitSpawn(const BaseGameplayUpgrade* upgrade);

    // Until that many unit-spawn cards were picked, every offer from the pool holds one; then none is
    // offered until the opening picks are made. Only the arena sets it.
    void SetOpeningUnitSpawnRule(std::int32_t openingPicksCount, std::int32_t openingUnitSpawnPicks);
    void SetGuaranteedUpgrade(const BaseGameplayUpgrade* upgrade) { _guaranteedUpgrade = upgrade; }
    const BaseGameplayUpgrade* GuaranteedUpgrade() const { return _guaranteedUpgrade; }
    void OverrideFirstUpgrades(std::vector<const BaseGameplayUpgrade*> upgrades) {
        _firstUpgradesOverride = std::move(upgrades);
    }
    void ClearLastSelectedUpgradesRecord() { _lastSelectedUpgradesRecord.clear(); }

    const std::vector<GameplayUpgradeSelection>& ActiveUpgradesSelection() const {
        return _activeUpgradesSelection;
    }
    const std::vector<const BaseGameplayUpgrade*>& LastSelectedUpgradesRecord() const {
        return _lastSelectedUpgradesRecord;
    }
    std::int32_t TotalSelectedUpgradesCount() const { return _totalSelectedUpgradesCount; }
    const GameplayUpgradesRepository& Repository() const { return _upgradesRepository; }

    quorvane::SharedUnitRepository* SharedUnitRepository() const { return _runObjects.sharedUnits; }
    quorvane::GameplayRewardSystem* GameplayRewardSystem() const { return _runObjects.rewards; }
    quorvane::BuildingPlacementSystem* BuildingPlacementSystem() const { return _runObjects.placement; }
    quorvane::GameplayInventorySystem* GameplayInventorySystem() const { return _runObjects.inventory; }
    quorvane::Castle* Castle() const { return _runObjects.castle; }
    quorvane::AppliedAbilityUpgrades* AppliedAbilityUpgrades() const { return _runObjects.abilityUpgrades; }

    // A pick from an offer, while that offer is still ActiveUpgradesSelection.
    Event<const BaseGameplayUpgrade&, UpgradeSource> OnUpgradeApplied;
    // Every application, after everything else.
    Event<const BaseGameplayUpgrade&, UpgradeSource> OnUpgradeAppliedObserved;

  private:
    using Candidates = std::vector<const BaseGameplayUpgrade*>;

    void BuildThreeUpgrades(const Candidates& excluded);
    void BuildRoundOffer(const StageUpgradeRound& round);
    void BuildOpeningConstraint(Candidates candidates);
    void ApplyOpeningUnitSpawnRule(Candidates& candidates);
    void FillRegular(Candidates& candidates);
    // A weighted pick that leaves the candidates, or the add-coins card when none remain.
    void AddPickOrCoins(Candidates& candidates);
    void Add(const BaseGameplayUpgrade& upgrade) { _activeUpgradesSelection.emplace_back(upgrade); }
    void ShuffleSelection();
    const BaseGameplayUpgrade& AddCoinsUpgrade() const;
    const StageUpgradeRound* NextRound() const;

    const UpgradesConfig& _config;
    const GameplayUpgradeCollection& _collection;
    IUpgradeRunSources& _sources;
    UpgradeRunObjects _runObjects;
    std::optional<std::vector<const BaseGameplayUpgrade*>> _firstUpgradesOverride;
    GameplayUpgradesRepository _upgradesRepository;
    const BaseGameplayUpgrade* _guaranteedUpgrade = nullptr;
    std::int32_t _requiredAmount = 0;
    std::int32_t _currentRoundIndex = 0;
    std::int32_t _openingPicksCount = 0;
    std::int32_t _openingUnitSpawnPicks = 0;
    std::int32_t _selectedUnitSpawnCount = 0;
    std::vector<GameplayUpgradeSelection> _activeUpgradesSelection;
    std::vector<const BaseGameplayUpgrade*> _lastSelectedUpgradesRecord;
    std::int32_t _totalSelectedUpgradesCount = 0;
};

}  // namespace quorvane
