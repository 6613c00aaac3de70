// The opening offer of a run and the whole-hand reroll: one unit-spawn card of the lowest rarity there is,
// a second unit-spawn card, and a third card of any other kind, so that a hand can always field units.

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/run/upgrades/gameplay_upgrade_extensions.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrade_candidates.h"
#include "defs/stages/stage_run_settings.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/log.h"

namespace quorvane {

using namespace upgrade_candidates;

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

}  // namespace quorvane
