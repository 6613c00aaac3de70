#pragma once
// The layers behind a live stat block of a unit type or an ability: per stat a base value, a sum of
// multiplier deltas, a sum of flat deltas and a sum of fight-start buff multipliers, and the one live
// value that every holder reads. final = additive + base x (1 + multipliers + buffs), then capped by the
// block's own rule; absent entries count as 0. A live value, once made, stays the same object.

#include "core/values/stat_maps.h"
#include "core/values/stat_value.h"
#include "engine/base/ordered_map.h"

#include <memory>
#include <string>

namespace quorvane {

template <class Key>
struct LiveStatLayers {
    using Map = OrderedMap<Key, float>;

    bool HasLive(Key stat) const { return finalStats.find(stat) != finalStats.end(); }
    StatValue* Live(Key stat) const {
        const auto it = finalStats.find(stat);
        return it == finalStats.end() ? nullptr : it->second.get();
    }
    bool HasBase(Key stat) const { return baseStats.find(stat) != baseStats.end(); }
    float Base(Key stat) const { return Read(baseStats, stat); }

    float Uncapped(Key stat) const {
        return Read(statAdditive, stat) +
               Read(baseStats, stat) * (Read(statMultipliers, stat) + 1.0f + Read(buffMultipliers, stat));
    }

    // Sets the live value to the capped value, making it, with the title, the first time.
    void Store(Key stat, float value, const std::string& title) {
        if (StatValue* live = Live(stat))
            live->SetValue(value);
        else
            finalStats.emplace(stat, std::make_unique<StatValue>(value, title));
    }

    static void Add(Map& map, Key stat, float delta) { map[stat] += delta; }

    // Clears the three saved layers and fills them from a snapshot; buffs and live values stay.
    template <class IntMap>
    void Restore(const IntMap& savedBase, const IntMap& savedMultipliers, const IntMap& savedAdditive) {
        baseStats.clear();
        statMultipliers.clear();
        statAdditive.clear();
        FromIntKeyDictionary(savedBase, baseStats);
        FromIntKeyDictionary(savedMultipliers, statMultipliers);
        FromIntKeyDictionary(savedAdditive, statAdditive);
    }

    Map baseStats;
    Map statMultipliers;
    Map statAdditive;
    Map buffMultipliers;
    OrderedMap<Key, std::unique_ptr<StatValue>> finalStats;

    static float Read(const Map& map, Key stat) {
        const auto it = map.find(stat);
        return it == map.end() ? 0.0f : it->second;
    }
};

}  // namespace quorvane
