#pragma once
// The authored shooter of a tower or an ability-cast building (content/towers/<name>.json): its title,
// the ability it fires or casts, and its base stats. The stat sheet's tower stats are keyed by this
// definition and fall back to the authored stats when the sheet holds none for it.

#include "defs/stats/stat_types.h"
#include "engine/base/ordered_map.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class AbilityData;

class TowerData {
  public:
    const std::string& Guid() const { return _guid; }
    const std::string& Title() const { return _title; }
    // Null while unset.
    const AbilityData* MainAbility() const { return _mainAbility.Get(); }
    const OrderedMap<UnitStatType, float>& Stats() const { return _stats; }
    // The authored value, 0 when the definition has none.
    float GetStat(UnitStatType stat) const {
        const auto it = _stats.find(stat);
        return it == _stats.end() ? 0.0f : it->second;
    }

  private:
    std::string _guid;
    std::string _title;
    Ref<AbilityData> _mainAbility;
    OrderedMap<UnitStatType, float> _stats;
    BOOST_DESCRIBE_CLASS(TowerData, (), (), (), (_guid, _title, _mainAbility, _stats))
};

}  // namespace quorvane
