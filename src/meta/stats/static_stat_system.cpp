/*
 * Rebuilds the whole stat sheet from its sources whenever one of them reports a change. Every
 * rebuild clears the repositories and the active sets, gathers the modifiers of talents, heroes
 * and unlocked cards, applies them, then adds the upgrade track and the equipment, and multiplies
 * the castle's stats last. OnRefreshed tells followers such as the player's power that the sheet
 * is complete. Initialize needs the sources to be ready, since it reads them at once.
 */
#include "meta/stats/static_stat_system.h"

#include "core/remote_config/card_pack_variant.h"
#include "meta/stats/ability_static_stats_repository.h"
#include "meta/stats/base_modifier.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/stat_sources.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"

namespace quorvane {

StaticStatSystem::StaticStatSystem(PlayerStaticStatsRepository& playerStats,
                                   UnitStaticStatsRepository& unitStats,
                                   AbilityStaticStatsRepository& abilityStats,
                                   TowerStaticStatsRepository& towerStats, IStatCollectibles& collectibles,
                                   IStatTalents& talents, IStatUpgradeTrack& upgradeTrack,
                                   IStatEquipment& equipment,
                                   CardPackVariantProvider& cardPackVariantProvider)
    : _playerStats(playerStats),
      _unitStats(unitStats),
      _abilityStats(abilityStats),
      _towerStats(towerStats),
      _collectibles(collectibles),
      _talents(talents),
      _upgradeTrack(upgradeTrack),
      _equipment(equipment),
      _cardPackVariantProvider(cardPackVariantProvider) {}

void StaticStatSystem::Initialize() {
    // Dropping the old connections first keeps a second Initialize from recalculating twice for
    // each event.
    _connections.Clear();
    const auto recalculate = [this] { RecalculatePlayerStats(); };
    _connections += _equipment.OnEquippedItemChanged().Connect(recalculate);
    _connections += _collectibles.OnCollectiblesChanged().Connect(recalculate);
    _connections += _talents.OnTalentDrawCompleted().Connect(recalculate);
    _connections += _upgradeTrack.OnUpgradeBought().Connect(recalculate);
    _connections += _cardPackVariantProvider.OnVariantChanged.Connect(recalculate);
    RecalculatePlayerStats();
}

void StaticStatSystem::RecalculatePlayerStats() {
    Reset();
    Collect(_talents.GetUnlockedModifiers());

    // Taken once, so that both loops below work on the same heroes.
    const std::vector<HeroStats> heroes = _collectibles.ActiveHeroes();
    for (const HeroStats& hero : heroes) {
        // A hero's level raises the stat of every player unit and tower, not only of its own cards.
        for (const auto& [stat, value] : hero.unitStatMultipliers) {
            _unitStats.IncreaseTotalMultiplier(stat, value);
            _towerStats.IncreaseTotalMultiplier(stat, value);
        }
        // Only gathered here: the units and towers these may address are not known until the cards
        // are in.
        Collect(hero.modifiers);
    }
    for (const HeroStats& hero : heroes)
        for (const CardStats& card : hero.cards)
            if (card.unlocked)
                ApplyCard(card);

    // After the cards, so that modifiers addressing every active unit or tower reach all of them.
    for (const BaseModifier* modifier : _statModifiers)
        modifier->Apply(*this);
    // Still before the castle's multipliers, so those cover worn items too: health 100, an item of
    // 50 and a fraction of 0.2 give 180.
    ApplyUpgradesAndEquipment();

    _playerStats.ApplyMultipliers();
    _playerStats.RecalculateTotalPower();
    // Raised last, because listeners read the finished stats.
    OnRefreshed();
}

// An entry that content failed to read is null, and counts for nothing.
void StaticStatSystem::Collect(const std::vector<const BaseModifier*>& modifiers) {
    for (const BaseModifier* modifier : modifiers)
        if (modifier != nullptr)
            _statModifiers.push_back(modifier);
}

void StaticStatSystem::ApplyNow(const std::vector<const BaseModifier*>& modifiers) {
    // Marks where the new entries begin, so that only they are applied; applying the earlier ones
    // again would count them twice.
    const std::size_t first = _statModifiers.size();
    Collect(modifiers);
    for (std::size_t i = first; i < _statModifiers.size(); ++i)
        _statModifiers[i]->Apply(*this);
}

void StaticStatSystem::UnlockRune(const BaseGameplayUpgrade* rune) {
    _unlockedRuneSet.Add(rune);
}

void StaticStatSystem::Reset() {
    _playerStats.Reset();
    _unitStats.Reset();
    _abilityStats.Reset();
    _towerStats.Reset();
    _statModifiers.clear();
    // The runes go too, so a rune stays on the sheet only if it is unlocked again after this.
    _unlockedRuneSet.Clear();
    _activeTowerSet.Clear();
    _activeUnitSet.Clear();
}

void StaticStatSystem::ApplyCard(const CardStats& card) {
    // The unit is tested first, so a card with both pointers set counts as a unit card. With
    // neither set, only its modifiers count.
    if (card.spawnedUnit != nullptr) {
        _activeUnitSet.Add(card.spawnedUnit);
        for (const auto& [stat, value] : card.unitStats)
            _unitStats.SetupBaseValue(card.spawnedUnit, stat, value);
    } else if (card.tower != nullptr) {
        _activeTowerSet.Add(card.tower);
        for (const auto& [stat, value] : card.towerStats)
            _towerStats.SetupBaseValue(card.tower, stat, value);
    }
    Collect(card.modifiers);
}

// What the player buys on the track and wears shows on the sheet, after every other modifier and before
// the castle's multipliers. They join the list of applied modifiers in the order they apply.
void StaticStatSystem::ApplyUpgradesAndEquipment() {
    ApplyNow(_upgradeTrack.GetBoughtModifiers());
    for (const EquippedItemStats& item : _equipment.GetEquippedStats()) {
        _playerStats.IncreaseValue(item.mainStat, item.mainValue);
        ApplyNow(item.modifiers);
    }
}

}  // namespace quorvane
