// How the upgrade system builds its offers of three: from a stage round while rounds remain, else from
// the pool with the arena's opening unit-spawn rule.

#include "battle/run/upgrades/gameplay_upgrade_extensions.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrade_candidates.h"
#include "battle/run/upgrades/upgrade_run_sources.h"
#include "core/values/list_shuffle.h"
#include "defs/stages/stage_run_settings.h"

#include <algorithm>

namespace quorvane {
using namespace upgrade_candidates;

void GameplayUpgradesSystem::RefreshThreeUpgrades() {
    BuildThreeUpgrades({});
}

// The shown upgrades are collected first because BuildThreeUpgrades clears the selection at once.
// Add-coins cards on display are collected too, which changes nothing when the pool does not hold
// that card.
void GameplayUpgradesSystem::RerollUpgrades() {
    Candidates shown;
    for (const GameplayUpgradeSelection& selection : _activeUpgradesSelection)
        shown.push_back(&selection.Upgrade());
    BuildThreeUpgrades(shown);
}

void GameplayUpgradesSystem::BuildThreeUpgrades(const Candidates& excluded) {
    _activeUpgradesSelection.clear();
    _requiredAmount = 3;
    if (_guaranteedUpgrade != nullptr) {
        Add(*_guaranteedUpgrade);
        _requiredAmount = 2;
    }
    // A round offer gets no exclusion list, so a reroll here may show an upgrade that was just on
    // display.
    if (const StageUpgradeRound* round = NextRound()) {
        BuildRoundOffer(*round);
        ++_currentRoundIndex;
        return;
    }
    // The candidates are a copy: taking entries out while building an offer leaves the
    // repository's pool as it was.
    Candidates candidates = Without(GetAvailableUpgrades(), excluded);
    ApplyOpeningUnitSpawnRule(candidates);
    FillRegular(candidates);
}

void GameplayUpgradesSystem::BuildRoundOffer(const StageUpgradeRound& round) {
    Candidates candidates = GetAvailableUpgrades();
    // An empty round still uses up its turn but is filled like a regular offer, shuffle included.
    // _requiredAmount already accounts for a guaranteed upgrade.
    if (round.Upgrades().empty()) {
        FillRegular(candidates);
        return;
    }
    const auto& entries = round.Upgrades();
    // A guaranteed upgrade takes one of the three places. With it and three available entries, the
    // first two entries are added and the third is left out.
    for (std::size_t i = 0; i < entries.size() && i < 3 && _activeUpgradesSelection.size() < 3; ++i) {
        const BaseGameplayUpgrade* entry = entries[i].Get();
        if (entry != nullptr && Contains(candidates, entry)) {
            Add(*entry);
            // Erasing the entry keeps the fill below from drawing it again, and a repeat of it in
            // the same round is passed over.
            Erase(candidates, entry);
        }
    }
    // Round entries stay first, in round order: this offer is not shuffled.
    while (_activeUpgradesSelection.size() < 3)
        AddPickOrCoins(candidates);
}

// With 5 opening picks of which 2 are unit spawns, offers get a unit spawn until 2 were picked;
// after that unit spawns are stripped while the total is below 5, and from the fifth pick on the
// candidates stay untouched.
void GameplayUpgradesSystem::ApplyOpeningUnitSpawnRule(Candidates& candidates) {
    if (_openingUnitSpawnPicks <= 0)
        return;
    if (_selectedUnitSpawnCount < _openingUnitSpawnPicks) {
        const bool offered = std::any_of(
            _activeUpgradesSelection.begin(), _activeUpgradesSelection.end(),
            [](const GameplayUpgradeSelection& selection) { return IsUnitSpawn(&selection.Upgrade()); });
        // At this point the selection can hold only the guaranteed upgrade, so a guaranteed unit
        // spawn already meets the rule.
        if (offered)
            return;
        Candidates unitSpawns;
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(unitSpawns), IsUnitSpawn);
        if (const BaseGameplayUpgrade* picked = GameplayUpgradeExtensions::GetRandomWeighted(unitSpawns)) {
            Add(*picked);
            Erase(candidates, picked);
            // The forced card uses one place, so FillRegular adds one fewer.
            --_requiredAmount;
        }
    } else if (_totalSelectedUpgradesCount < _openingPicksCount) {
        std::erase_if(candidates, IsUnitSpawn);
    }
}

void GameplayUpgradesSystem::FillRegular(Candidates& candidates) {
    for (; _requiredAmount > 0; --_requiredAmount)
        AddPickOrCoins(candidates);
    // Guaranteed and forced cards were added first; the shuffle keeps them from holding fixed
    // places.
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
