#pragma once
// What the stat sheet reads from the systems that own its inputs. Each owner supplies one interface: the
// heroes with their unit cards, the talents, the upgrade track and the equipment. Each reports a change
// through its event, and the sheet then recalculates; the values are read afresh at every recalculation.

#include "defs/stats/stat_types.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <vector>

namespace quorvane {

class BaseModifier;
class TowerData;
class UnitData;

// One unit card attached to a hero, at the card's level.
struct CardStats {
    bool unlocked = false;                            // also false for a card that the collection lacks
    const UnitData* spawnedUnit = nullptr;            // a unit-spawn or graveyard building's unit
    const TowerData* tower = nullptr;                 // else a tower or ability-cast building's tower
    OrderedMap<UnitStatType, float> unitStats;        // full values
    OrderedMap<UnitStatType, float> towerStats;       // full values
    OrderedMap<UnitStatType, float> unitMultipliers;  // fractions
    std::vector<const BaseModifier*> modifiers;       // those unlocked at its level
};

// One hero at its level.
struct HeroStats {
    OrderedMap<UnitStatType, float> unitStatMultipliers;
    std::vector<const BaseModifier*> modifiers;  // those unlocked at its level
    std::vector<CardStats> cards;                // every card attached to it, in its list's order
};

class IStatCollectibles {
  public:
    virtual ~IStatCollectibles() = default;
    // The active heroes, in the hero system's order.
    virtual std::vector<HeroStats> ActiveHeroes() const = 0;
    // Raised when the active heroes change or a hero's or unit card's level changes.
    virtual Event<>& OnCollectiblesChanged() = 0;
};

class IStatTalents {
  public:
    virtual ~IStatTalents() = default;
    virtual std::vector<const BaseModifier*> GetUnlockedModifiers() const = 0;
    virtual Event<>& OnTalentDrawCompleted() = 0;
};

class IStatUpgradeTrack {
  public:
    virtual ~IStatUpgradeTrack() = default;
    // The modifiers of every bought step, in the track's order.
    virtual std::vector<const BaseModifier*> GetBoughtModifiers() const = 0;
    virtual Event<>& OnUpgradeBought() = 0;
};

// One equipped item: its main castle stat at its rarity and level, and its unlocked modifiers.
struct EquippedItemStats {
    PlayerStatType mainStat = PlayerStatType::HEALTH_POINT;
    float mainValue = 0;
    std::vector<const BaseModifier*> modifiers;
};

class IStatEquipment {
  public:
    virtual ~IStatEquipment() = default;
    // In slot order.
    virtual std::vector<EquippedItemStats> GetEquippedStats() const = 0;
    // Raised when an item is put on or taken off, and when an equipped item's level changes.
    virtual Event<>& OnEquippedItemChanged() = 0;
};

}  // namespace quorvane
