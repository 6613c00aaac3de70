#pragma once
// The sums that the stat sheet keeps: a bag of stats for one unit, tower or ability definition, and the
// layers that every repository of the sheet shares. A layer of additions or multiplier fractions exists
// for every definition and for one definition at a time; both only ever add, and the sheet clears them
// before each recalculation.
//
// Definitions are keys by address; the maps keep insertion order, so no address decides an order.

#include "defs/stats/stat_types.h"
#include "engine/base/ordered_map.h"

namespace quorvane {

template <class Stat>
class StaticStats {
  public:
    StaticStats(Stat stat, float value) { _data.emplace(stat, value); }

    const OrderedMap<Stat, float>& Data() const { return _data; }
    // Inserts the stat or adds the value to it.
    void Add(Stat stat, float value) { _data[stat] += value; }

  private:
    OrderedMap<Stat, float> _data;
};

using UnitStaticStats = StaticStats<UnitStatType>;
using TowerStaticStats = StaticStats<UnitStatType>;
using AbilityStaticStats = StaticStats<AbilityStatType>;

template <class Definition, class Stat>
class StatLayers {
  public:
    using Bags = OrderedMap<const Definition*, StaticStats<Stat>>;
    using Totals = OrderedMap<Stat, float>;

    // Creates the definition's bag with the stat, or adds the value into it.
    static void IncreaseStat(Bags& map, const Definition* definition, Stat stat, float value) {
        if (auto it = map.find(definition); it != map.end())
            it.value().Add(stat, value);
        else
            map.try_emplace(definition, stat, value);
    }

    void IncreaseTargetStat(const Definition* definition, Stat stat, float value) {
        IncreaseStat(_targetStats, definition, stat, value);
    }
    void IncreaseTargetMultiplier(const Definition* definition, Stat stat, float value) {
        IncreaseStat(_targetMultipliers, definition, stat, value);
    }
    void IncreaseTotalStat(Stat stat, float value) { _totalStats[stat] += value; }
    void IncreaseTotalMultiplier(Stat stat, float value) { _totalMultipliers[stat] += value; }

    // 0 when nothing raised the stat.
    float GetTotalMultiplier(Stat stat) const {
        const auto it = _totalMultipliers.find(stat);
        return it == _totalMultipliers.end() ? 0.0f : it->second;
    }

  protected:
    // A new map: the totals, then the definition's own bag added in.
    static Totals Combined(const Totals& totals, const Bags& bags, const Definition* definition) {
        Totals combined = totals;
        if (const auto it = bags.find(definition); it != bags.end())
            for (const auto& [stat, value] : it->second.Data())
                combined[stat] += value;
        return combined;
    }

    void ClearLayers() {
        _targetStats.clear();
        _targetMultipliers.clear();
        _totalStats.clear();
        _totalMultipliers.clear();
    }

    Bags _targetStats;
    Bags _targetMultipliers;
    Totals _totalStats;
    Totals _totalMultipliers;
};

// The layers of units and towers, which also keep a base: the full stats at their levels of the cards
// that field the definition, which replace its authored stats for readers.
template <class Definition, class Stat>
class BasedStatLayers : public StatLayers<Definition, Stat> {
    using Layers = StatLayers<Definition, Stat>;

  public:
    using typename Layers::Bags;
    using typename Layers::Totals;

    void SetupBaseValue(const Definition* definition, Stat stat, float value) {
        Layers::IncreaseStat(_baseStats, definition, stat, value);
    }
    // The bag the cards wrote, or else the definition's own authored stats, not a copy.
    const Totals& GetBaseStats(const Definition* definition) const {
        if (const auto it = _baseStats.find(definition); it != _baseStats.end())
            return it->second.Data();
        return definition->Stats();
    }
    Totals GetModifiedStats(const Definition* definition) const {
        return Layers::Combined(this->_totalStats, this->_targetStats, definition);
    }
    Totals GetModifiedMultipliers(const Definition* definition) const {
        return Layers::Combined(this->_totalMultipliers, this->_targetMultipliers, definition);
    }

    void Reset() {
        _baseStats.clear();
        this->ClearLayers();
    }
    // Keeps the base layer.
    void ResetModifiers() { this->ClearLayers(); }

  protected:
    Bags _baseStats;
};

}  // namespace quorvane
