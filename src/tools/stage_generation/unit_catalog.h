#pragma once
// The enemy units a language model may place in a stage's waves, in three lists by role: regular units,
// mini-bosses and bosses (AIUnitConfig, part of a stage generation asset). Lookups by guid go through a
// map built on demand; editing the lists is followed by InvalidateLookupCache.
//
// A guid occurs at most once across the three lists; building the map of a catalogue that holds one twice
// throws std::invalid_argument naming it (the content check refuses such a catalogue). Empty references
// and units without a guid are left out of the map.

#include "defs/units/unit_types.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvane {

class UnitData;

class AIUnitConfig {
  public:
    const std::vector<Ref<UnitData>>& RegularUnits() const { return _regularUnits; }
    const std::vector<Ref<UnitData>>& MiniBosses() const { return _miniBosses; }
    const std::vector<Ref<UnitData>>& Bosses() const { return _bosses; }

    // The regular units, then the mini-bosses, then the bosses, in list order; an empty reference is null.
    std::vector<const UnitData*> GetAllUnits() const;
    // Null for a guid the catalogue lacks, the empty one included.
    const UnitData* GetUnitByGuid(std::string_view guid) const;
    // A copy of the list of that category.
    std::vector<Ref<UnitData>> GetUnitsByCategory(EnemyCategory category) const;

    void EnsureLookupCache() const;
    void BuildLookupCache() const;
    void SetUnits(std::vector<Ref<UnitData>> regularUnits, std::vector<Ref<UnitData>> miniBosses,
                  std::vector<Ref<UnitData>> bosses);
    void InvalidateLookupCache() const { _isLookupValid = false; }

  private:
    std::vector<Ref<UnitData>> _regularUnits;
    std::vector<Ref<UnitData>> _miniBosses;
    std::vector<Ref<UnitData>> _bosses;
    mutable std::unordered_map<std::string, const UnitData*> _unitLookup;
    mutable bool _isLookupValid = false;
    BOOST_DESCRIBE_CLASS(AIUnitConfig, (), (), (), (_regularUnits, _miniBosses, _bosses))
};

}  // namespace quorvane
