#pragma once
// The stat sheet: the out-of-battle sum of everything the meta game gives the player's army. It rebuilds
// the four repositories from scratch whenever an input changes, in one fixed order: defaults, talent
// modifiers, the active heroes' level multipliers and modifiers, their unit cards' stats and modifiers,
// every collected modifier in that order, then the upgrade track's bought modifiers and the equipped
// items, and last the castle's multipliers. Nothing is saved; the battle and the card screens only read.

#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class AbilityStaticStatsRepository;
class BaseGameplayUpgrade;
class BaseModifier;
class CardPackVariantProvider;
class IStatCollectibles;
class IStatEquipment;
class IStatTalents;
class IStatUpgradeTrack;
class PlayerStaticStatsRepository;
class TowerData;
class TowerStaticStatsRepository;
class UnitData;
class UnitStaticStatsRepository;
struct CardStats;

// Insertion-ordered sets: the order in which cards reached them.
template <class T>
class InsertionSet {
  public:
    bool Contains(const T* item) const;
    void Add(const T* item) {
        if (!Contains(item))
            _items.push_back(item);
    }
    void Clear() { _items.clear(); }
    std::size_t Size() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

  private:
    std::vector<const T*> _items;
};

class StaticStatSystem {
  public:
    StaticStatSystem(PlayerStaticStatsRepository& playerStats, UnitStaticStatsRepository& unitStats,
                     AbilityStaticStatsRepository& abilityStats, TowerStaticStatsRepository& towerStats,
                     IStatCollectibles& collectibles, IStatTalents& talents, IStatUpgradeTrack& upgradeTrack,
                     IStatEquipment& equipment, CardPackVariantProvider& cardPackVariantProvider);
    StaticStatSystem(const StaticStatSystem&) = delete;
    StaticStatSystem& operator=(const StaticStatSystem&) = delete;

    // Subscribes to every input's change and recalculates once.
    void Initialize();
    void RecalculatePlayerStats();
    void UnlockRune(const BaseGameplayUpgrade* rune);

    PlayerStaticStatsRepository& PlayerStats() { return _playerStats; }
    UnitStaticStatsRepository& UnitStats() { return _unitStats; }
    AbilityStaticStatsRepository& AbilityStats() { return _abilityStats; }
    TowerStaticStatsRepository& TowerStats() { return _towerStats; }
    const PlayerStaticStatsRepository& PlayerStats() const { return _playerStats; }
    const UnitStaticStatsRepository& UnitStats() const { return _unitStats; }
    const AbilityStaticStatsRepository& AbilityStats() const { return _abilityStats; }
    const TowerStaticStatsRepository& TowerStats() const { return _towerStats; }

    // Collected by the current recalculation, in the order they applied.
    const std::vector<const BaseModifier*>& StatModifiers() const { return _statModifiers; }
    const InsertionSet<BaseGameplayUpgrade>& UnlockedRunes() const { return _unlockedRuneSet; }
    const InsertionSet<UnitData>& ActiveUnits() const { return _activeUnitSet; }
    const InsertionSet<TowerData>& ActiveTowers() const { return _activeTowerSet; }

    Event<> OnRefreshed;

  private:
    void Reset();
    void Collect(const std::vector<const BaseModifier*>& modifiers);
    void ApplyNow(const std::vector<const BaseModifier*>& modifiers);
    void ApplyCard(const CardStats& card);
    void ApplyUpgradesAndEquipment();

    PlayerStaticStatsRepository& _playerStats;
    UnitStaticStatsRepository& _unitStats;
    AbilityStaticStatsRepository& _abilityStats;
    TowerStaticStatsRepository& _towerStats;
    IStatCollectibles& _collectibles;
    IStatTalents& _talents;
    IStatUpgradeTrack& _upgradeTrack;
    IStatEquipment& _equipment;
    CardPackVariantProvider& _cardPackVariantProvider;

    std::vector<const BaseModifier*> _statModifiers;
    InsertionSet<BaseGameplayUpgrade> _unlockedRuneSet;
    InsertionSet<UnitData> _activeUnitSet;
    InsertionSet<TowerData> _activeTowerSet;
    Connections _connections;
};

template <class T>
bool InsertionSet<T>::Contains(const T* item) const {
    for (const T* held : _items)
        if (held == item)
            return true;
    return false;
}

}  // namespace quorvane
