// How the upgrade system builds its offers of three: from a stage round while rounds remain, else from
// the pool with the arena's opening unit-spawn rule, and the opening offer and the whole-hand reroll under
// their constraint of one cheapest and one further unit-spawn card.

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/run/upgrades/gameplay_upgrade_extensions.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrade_run_sources.h"
#include "core/values/list_shuffle.h"
#include "defs/stages/stage_run_settings.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/log.h"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

using Candidates = std::vector<const BaseGameplayUpgrade*>;

bool Contains(const Candidates& list, const BaseGameplayUpgrade* upgrade) {
    return std::find(list.begin(), list.end(), upgrade) != list.end();
}

void Erase(Candidates& list, const BaseGameplayUpgrade* upgrade) {
    const auto it = std::find(list.begin(), list.end(), upgrade);
    if (it != list.end())
        list.erase(it);
}

Candidates Without(const Candidates& list, const Candidates& excluded) {
    Candidates kept;
    for (const BaseGameplayUpgrade* upgrade : list)
        if (!Contains(excluded, upgrade))
            kept.push_back(upgrade);
    return kept;
}

// A weighted pick taken out of the list; null when it is empty.
const BaseGameplayUpgrade* TakeWeighted(Candidates& list) {
    const BaseGameplayUpgrade* picked = GameplayUpgradeExtensions::GetRandomWeighted(list);
    if (picked != nullptr)
        Erase(list, picked);
    return picked;
}

}  // namespace

void GameplayUpgradesSystem::RefreshFirstUpgrades() {
    _activeUpgradesSelection.clear();
    _requiredAmount = 3;
    if (_firstUpgradesOverride && !_firstUpgradesOverride->empty()) {
        const Candidates& fixed = *_firstUpgradesOverride;
        for (std::size_t i = 0; i < fixed.size() && i < 3; ++i)
            Add(*fixed[i]);
        Candidates candidates = Without(GetAvailableUpgrades(), fixed);
        while (_activeUpgradesSelection.size() < 3)
            AddPickOrCoins(candidates);
        return;
    }
    if (const StageUpgradeRound* round = NextRound()) {
        ++_currentRoundIndex;
        if (!round->Upgrades().empty()) {
            BuildRoundOffer(*round);
            return;
        }
    }
    BuildOpeningConstraint(GetAvailableUpgrades());
}

void GameplayUpgradesSystem::RefreshThreeUpgrades() {
    BuildThreeUpgrades({});
}

void GameplayUpgradesSystem::RerollUpgrades() {
    Candidates shown;
    for (const GameplayUpgradeSelection& selection : _activeUpgradesSelection)
        shown.push_back(&selection.Upgrade());
    BuildThreeUpgrades(shown);
}

void GameplayUpgradesSystem::RerollOpeningHand() {
    if (_runObjects.placement == nullptr) {
        log::Error("[GameplayUpgradesSystem] a hand reroll needs the run's board");
        return;
    }
    BuildingPlacementHand& hand = _runObjects.placement->Hand();
    const std::vector<BuildingCard> held = hand.GetPendingBuildings();
    Candidates heldCards;
    for (const BuildingCard& card : held)
        heldCards.push_back(&card->UpgradeData());
    _activeUpgradesSelection.clear();
    _requiredAmount = 3;
    Candidates candidates = Without(GetAvailableUpgrades(), heldCards);
    // Too few others: the cards in the hand may be dealt again.
    if (candidates.size() < 3)
        candidates = GetAvailableUpgrades();
    BuildOpeningConstraint(std::move(candidates));
    const std::vector<GameplayUpgradeSelection> dealt = _activeUpgradesSelection;
    for (const GameplayUpgradeSelection& entry : dealt)
        ApplyUpgrade(entry.Upgrade(), UpgradeSource::Reroll);
    for (const BuildingCard& card : held)
        hand.RemovePendingBuilding(card);
}

void GameplayUpgradesSystem::BuildThreeUpgrades(const Candidates& excluded) {
    _activeUpgradesSelection.clear();
    _requiredAmount = 3;
    if (_guaranteedUpgrade != nullptr) {
        Add(*_guaranteedUpgrade);
        _requiredAmount = 2;
    }
    if (const StageUpgradeRound* round = NextRound()) {
        BuildRoundOffer(*round);
        ++_currentRoundIndex;
        return;
    }
    Candidates candidates = Without(GetAvailableUpgrades(), excluded);
    ApplyOpeningUnitSpawnRule(candidates);
    FillRegular(candidates);
}

void GameplayUpgradesSystem::BuildRoundOffer(const StageUpgradeRound& round) {
    Candidates candidates = GetAvailableUpgrades();
    if (round.Upgrades().empty()) {
        FillRegular(candidates);
        return;
    }
    const auto& entries = round.Upgrades();
    for (std::size_t i = 0; i < entries.size() && i < 3 && _activeUpgradesSelection.size() < 3; ++i) {
        const BaseGameplayUpgrade* entry = entries[i].Get();
        if (entry != nullptr && Contains(candidates, entry)) {
            Add(*entry);
            Erase(candidates, entry);
        }
    }
    // Round entries stay first, in round order: this offer is not shuffled.
    while (_activeUpgradesSelection.size() < 3)
        AddPickOrCoins(candidates);
}

void GameplayUpgradesSystem::ApplyOpeningUnitSpawnRule(Candidates& candidates) {
    if (_openingUnitSpawnPicks <= 0)
        return;
    if (_selectedUnitSpawnCount < _openingUnitSpawnPicks) {
        const bool offered = std::any_of(
            _activeUpgradesSelection.begin(), _activeUpgradesSelection.end(),
            [](const GameplayUpgradeSelection& selection) { return IsUnitSpawn(&selection.Upgrade()); });
        if (offered)
            return;
        Candidates unitSpawns;
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(unitSpawns), IsUnitSpawn);
        if (const BaseGameplayUpgrade* picked = GameplayUpgradeExtensions::GetRandomWeighted(unitSpawns)) {
            Add(*picked);
            Erase(candidates, picked);
            --_requiredAmount;
        }
    } else if (_totalSelectedUpgradesCount < _openingPicksCount) {
        std::erase_if(candidates, IsUnitSpawn);
    }
}

void GameplayUpgradesSystem::FillRegular(Candidates& candidates) {
    for (; _requiredAmount > 0; --_requiredAmount)
        AddPickOrCoins(candidates);
    ShuffleSelection();
}

void GameplayUpgradesSystem::BuildOpeningConstraint(Candidates candidates) {
    Candidates unitSpawns;
    Candidates others;
    for (const BaseGameplayUpgrade* upgrade : candidates)
        (IsUnitSpawn(upgrade) ? unitSpawns : others).push_back(upgrade);

    // The first place goes to a unit-spawn card of the lowest rarity there is, whatever the weights.
    const BaseGameplayUpgrade* cheapest = nullptr;
    for (const RarityType rarity :
         {RarityType::COMMON, RarityType::RARE, RarityType::EPIC, RarityType::LEGENDARY}) {
        Candidates group;
        for (const BaseGameplayUpgrade* upgrade : unitSpawns)
            if (GetUpgradeRarity(static_cast<const AddBuildingUpgrade&>(*upgrade)) == rarity)
                group.push_back(upgrade);
        if (!group.empty()) {
            cheapest = GameplayUpgradeExtensions::GetRandomWeighted(group);
            break;
        }
    }
    if (cheapest != nullptr) {
        Add(*cheapest);
        Erase(unitSpawns, cheapest);
    } else {
        Add(AddCoinsUpgrade());
    }
    AddPickOrCoins(unitSpawns);
    if (!others.empty())
        AddPickOrCoins(others);
    else
        AddPickOrCoins(unitSpawns);
    ShuffleSelection();
}

void GameplayUpgradesSystem::AddPickOrCoins(Candidates& candidates) {
    const BaseGameplayUpgrade* picked = TakeWeighted(candidates);
    Add(picked != nullptr ? *picked : AddCoinsUpgrade());
}

void GameplayUpgradesSystem::ShuffleSelection() {
    Shuffle(_activeUpgradesSelection, RandomChannels::Upgrade);
}

const StageUpgradeRound* GameplayUpgradesSystem::NextRound() const {
    const auto& rounds = _sources.UpgradeRounds();
    if (_currentRoundIndex < 0 || static_cast<std::size_t>(_currentRoundIndex) >= rounds.size())
        return nullptr;
    return &rounds[_currentRoundIndex];
}

}  // namespace quorvane
