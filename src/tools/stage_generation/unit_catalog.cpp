/*
 * Holds the three unit lists and answers guid lookups from a map that is built on the first lookup
 * and kept until the lists change. The lookups are const, so the map and its valid flag are
 * mutable state that they fill in as needed.
 */
#include "tools/stage_generation/unit_catalog.h"

#include "defs/units/unit_data.h"

#include <stdexcept>

namespace quorvane {

std::vector<const UnitData*> AIUnitConfig::GetAllUnits() const {
    std::vector<const UnitData*> units;
    units.reserve(_regularUnits.size() + _miniBosses.size() + _bosses.size());
    for (const auto* list : {&_regularUnits, &_miniBosses, &_bosses})
        for (const Ref<UnitData>& unit : *list)
            units.push_back(unit.Get());
    return units;
}

const UnitData* AIUnitConfig::GetUnitByGuid(std::string_view guid) const {
    EnsureLookupCache();
    // The map is keyed by std::string and has no lookup by view, hence the temporary copy.
    const auto found = _unitLookup.find(std::string(guid));
    return found == _unitLookup.end() ? nullptr : found->second;
}

std::vector<Ref<UnitData>> AIUnitConfig::GetUnitsByCategory(EnemyCategory category) const {
    switch (category) {
        case EnemyCategory::REGULAR:
            return _regularUnits;
        case EnemyCategory::MINI_BOSS:
            return _miniBosses;
        case EnemyCategory::BOSS:
            return _bosses;
    }
    // Reached only by a value that is none of the three categories, which yields an empty list.
    return {};
}

void AIUnitConfig::EnsureLookupCache() const {
    if (!_isLookupValid)
        BuildLookupCache();
}

void AIUnitConfig::BuildLookupCache() const {
    _unitLookup.clear();
    // The flag stays false until the loop has finished, so a build that throws is not taken for a
    // finished one and the next lookup builds, and throws, again.
    _isLookupValid = false;
    for (const UnitData* unit : GetAllUnits()) {
        if (unit == nullptr || unit->Guid().empty())
            continue;
        if (!_unitLookup.emplace(unit->Guid(), unit).second) {
            _unitLookup.clear();
            throw std::invalid_argument("the unit catalogue holds " + unit->Guid() + " twice");
        }
    }
    _isLookupValid = true;
}

void AIUnitConfig::SetUnits(std::vector<Ref<UnitData>> regularUnits, std::vector<Ref<UnitData>> miniBosses,
                            std::vector<Ref<UnitData>> bosses) {
    _regularUnits = std::move(regularUnits);
    _miniBosses = std::move(miniBosses);
    _bosses = std::move(bosses);
    // Without this, lookups would go on answering from the old lists.
    InvalidateLookupCache();
}

}  // namespace quorvane
