/*
 * Registers units and answers nearest, priority, chain, health and random queries over them. Units
 * stand in one list in order of joining and in further lists by definition; AddUnit and RemoveUnit
 * keep the two in step and clear the spatial grid, which is built again when a search next needs
 * it. Nearest-unit queries go through Closest and differ in their filter and in whether the edge
 * of the range counts, while the random, health and line queries scan the full list themselves.
 * The lists hold plain pointers and own nothing, so a unit must be removed before it is destroyed.
 */
#include "battle/units/unit_repository.h"

#include "battle/units/base_unit.h"
#include "core/random/random_service.h"
#include "defs/units/unit_data.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// The common filter for targets; queries that leave it out can also return units that cannot be
// targeted or hurt.
bool IsLive(const BaseUnit& unit) {
    return unit.CanBeTargeted() && unit.CanTakeDamage();
}

bool Contains(const UnitRepository::UnitList& list, const BaseUnit* unit) {
    return std::find(list.begin(), list.end(), unit) != list.end();
}

// Below this many, a scan costs less than building the grid and looking round a point in it.
constexpr std::size_t kScannedAtMost = 32;

bool Within(float distance, float range, bool inclusive) {
    return inclusive ? distance <= range : distance < range;
}

float DistanceTo(const BaseUnit& unit, const glm::vec3& position) {
    return glm::distance(unit.Position(), position);
}

}  // namespace

void UnitRepository::AddUnit(BaseUnit& unit) {
    // The grid was built from the old list, so it must go before the next search.
    _index.Clear();
    _units.push_back(&unit);
    _unitsByData[unit.Data()].push_back(&unit);
    // Raised after both lists are updated, so a listener that queries the repository already finds
    // the unit.
    OnUnitAdded(unit);
}

void UnitRepository::RemoveUnit(BaseUnit& unit) {
    const auto found = std::find(_units.begin(), _units.end(), &unit);
    // A unit that is not registered is ignored and raises no event, so a second removal does
    // nothing.
    if (found == _units.end())
        return;
    _index.Clear();
    _units.erase(found);
    // Looks under the unit's present definition, which must be the one it was added with, or its
    // pointer would stay behind in the other list.
    if (auto byData = _unitsByData.find(unit.Data()); byData != _unitsByData.end()) {
        UnitList& list = byData.value();
        list.erase(std::remove(list.begin(), list.end(), &unit), list.end());
        // Empty lists are dropped, so a result from UnitsOf means at least one unit. The priority
        // queries rely on this.
        if (list.empty())
            _unitsByData.erase(byData);
    }
    OnUnitRemoved(unit);
}

// Finds the nearest accepted unit, among one definition's units or, with a null definition, among
// all. The grid serves only while _holds is above zero and the list is longer than kScannedAtMost;
// otherwise the list is scanned.
template <class Accept>
BaseUnit* UnitRepository::Closest(const UnitData* only, const glm::vec3& position, float range,
                                  bool inclusive, Accept&& accept) const {
    const UnitList* list = only ? UnitsOf(only) : &_units;
    if (list == nullptr)
        return nullptr;
    if (_holds > 0 && list->size() > kScannedAtMost) {
        if (!_index.IsBuilt())
            _index.Build(_units);
        if (only == nullptr)
            return _index.Closest(position, range, inclusive, accept);
        // The grid covers units of every definition, so the definition has to be checked in the
        // filter.
        return _index.Closest(position, range, inclusive,
                              [&](const BaseUnit& unit) { return unit.Data() == only && accept(unit); });
    }
    const UnitList& candidates = *list;
    BaseUnit* best = nullptr;
    float bestDistance = 0;
    // Re-targeting runs this for every unit about once a second: the cheap square test passes over the
    // far ones before the distance is taken.
    const float reach2 = range >= 0 ? range * range * 1.0001f + 1e-6f : -1.0f;
    for (BaseUnit* unit : candidates) {
        if (!accept(*unit))
            continue;
        const glm::vec3 offset = unit->Position() - position;
        if (glm::dot(offset, offset) > reach2)
            continue;
        const float distance = glm::length(offset);
        if (!Within(distance, range, inclusive))
            continue;
        // The strict comparison keeps the unit that joined first when two are equally near.
        if (best == nullptr || distance < bestDistance) {
            best = unit;
            bestDistance = distance;
        }
    }
    return best;
}

const UnitRepository::UnitList* UnitRepository::UnitsOf(const UnitData* data) const {
    const auto found = _unitsByData.find(data);
    return found == _unitsByData.end() ? nullptr : &found->second;
}

bool UnitRepository::HasUnitsInRange(const glm::vec3& position, float range) const {
    return std::any_of(_units.begin(), _units.end(),
                       [&](const BaseUnit* unit) { return DistanceTo(*unit, position) < range; });
}

// Asks only whether such units are registered, not whether they are near or can be targeted.
bool UnitRepository::HasPriorityUnits(const std::vector<const UnitData*>& priorityOrder) const {
    if (_units.empty())
        return false;
    return std::any_of(priorityOrder.begin(), priorityOrder.end(),
                       [&](const UnitData* data) { return UnitsOf(data) != nullptr; });
}

// The first definition in the order with a registered unit settles the search. If none of its
// units is live and in range, the result is null and later definitions are not tried.
BaseUnit* UnitRepository::GetFirstPriorityUnitInRange(
    const glm::vec3& position, float range, const std::vector<const UnitData*>& priorityOrder) const {
    for (const UnitData* data : priorityOrder)
        if (UnitsOf(data) != nullptr)
            return Closest(data, position, range, true, IsLive);
    return nullptr;
}

BaseUnit* UnitRepository::GetFirstNonPassivePriorityUnitInRange(
    const glm::vec3& position, float range, const std::vector<const UnitData*>& priorityOrder) const {
    for (const UnitData* data : priorityOrder)
        if (UnitsOf(data) != nullptr)
            return Closest(data, position, range, true,
                           [](const BaseUnit& unit) { return IsLive(unit) && !unit.IsPassive(); });
    return nullptr;
}

BaseUnit* UnitRepository::GetFirstUnitInRange(const glm::vec3& position, float range) const {
    return Closest(nullptr, position, range, true, IsLive);
}

BaseUnit* UnitRepository::GetFirstNonPassiveUnitInRange(const glm::vec3& position, float range) const {
    return Closest(nullptr, position, range, true,
                   [](const BaseUnit& unit) { return IsLive(unit) && !unit.IsPassive(); });
}

// The edge of the range does not count here, and units are not tested for being targetable, unlike
// in GetClosestTargetableUnit.
BaseUnit* UnitRepository::GetClosestUnit(const glm::vec3& position, float range,
                                         const UnitList& enemiesIgnore) const {
    return Closest(nullptr, position, range, false,
                   [&](const BaseUnit& unit) { return !Contains(enemiesIgnore, &unit); });
}

UnitRepository::UnitList UnitRepository::GetListUnitsInRange(const glm::vec3& position, float range,
                                                             int amount) const {
    UnitList found;
    if (_units.empty())
        return found;
    while (static_cast<int>(found.size()) < amount) {
        // The units found so far serve as the ignore list, so each pass yields the next nearest
        // and the result runs from near to far. An amount of 0 or less gives an empty list.
        BaseUnit* next = GetClosestUnit(position, range, found);
        if (next == nullptr)
            break;
        found.push_back(next);
    }
    return found;
}

BaseUnit* UnitRepository::GetClosestTargetableUnit(const glm::vec3& position, float range,
                                                   const UnitList& unitsIgnore) const {
    return Closest(nullptr, position, range, true,
                   [&](const BaseUnit& unit) { return IsLive(unit) && !Contains(unitsIgnore, &unit); });
}

// Each link is searched from the unit before it, so a chain can reach well past the range from its
// start. With range 4 and units at 4, 8 and 13 along a line from 0, it takes the first two and
// ends, as the third is 5 away.
UnitRepository::UnitList UnitRepository::GetUnitsChain(float range, int count, const glm::vec3& position,
                                                       BaseUnit* enemyUnitIgnore) const {
    UnitList chain;
    UnitList ignore;
    if (enemyUnitIgnore != nullptr)
        ignore.push_back(enemyUnitIgnore);
    glm::vec3 from = position;
    while (static_cast<int>(chain.size()) < count) {
        BaseUnit* next = GetClosestTargetableUnit(from, range, ignore);
        if (next == nullptr)
            break;
        chain.push_back(next);
        // Without this the next search would find the same unit again at distance 0.
        ignore.push_back(next);
        from = next->Position();
    }
    return chain;
}

BaseUnit* UnitRepository::GetRandomUnitInRange(const glm::vec3& position, float range,
                                               const BaseUnit* excludeUnit) const {
    UnitList candidates;
    for (BaseUnit* unit : _units)
        if (unit != excludeUnit && DistanceTo(*unit, position) < range)
            candidates.push_back(unit);
    // Returning before the draw leaves the random channel untouched when nobody qualifies.
    if (candidates.empty())
        return nullptr;
    const int pick = RandomService::GetInt(0, static_cast<int>(candidates.size()), RandomChannels::Combat);
    return candidates[static_cast<std::size_t>(pick)];
}

BaseUnit* UnitRepository::GetRandomTargetableUnit(const glm::vec3& position, float range,
                                                  const UnitList& unitsIgnore) const {
    UnitList candidates;
    // Here the edge of the range counts and only live units qualify, unlike in
    // GetRandomUnitInRange.
    for (BaseUnit* unit : _units)
        if (IsLive(*unit) && !Contains(unitsIgnore, unit) && DistanceTo(*unit, position) <= range)
            candidates.push_back(unit);
    if (candidates.empty())
        return nullptr;
    const int pick = RandomService::GetInt(0, static_cast<int>(candidates.size()), RandomChannels::Combat);
    return candidates[static_cast<std::size_t>(pick)];
}

// Compares health in points, not as a share: 300 of 1000 beats 200 of 200. On a tie the unit that
// joined first wins.
BaseUnit* UnitRepository::GetHighestHealthUnitInRange(const glm::vec3& position, float range) const {
    BaseUnit* best = nullptr;
    for (BaseUnit* unit : _units) {
        const float health = unit->HealthPoints().CurrentHealthPoints();
        if (health <= 0 || DistanceTo(*unit, position) >= range)
            continue;
        if (best == nullptr || health > best->HealthPoints().CurrentHealthPoints())
            best = unit;
    }
    return best;
}

UnitRepository::UnitList UnitRepository::GetMostDamagedUnits(int amount) const {
    UnitList damaged;
    for (BaseUnit* unit : _units) {
        const UnitHealthPoints& health = unit->HealthPoints();
        // Health above zero is tested first, so dead units are left out before their share is
        // worked out.
        if (health.CurrentHealthPoints() > 0 && health.CurrentHealthPercent() < 1)
            damaged.push_back(unit);
    }
    // The lowest share comes first, and the stable sort keeps the order of joining among equals,
    // so the cut below is repeatable.
    std::stable_sort(damaged.begin(), damaged.end(), [](const BaseUnit* a, const BaseUnit* b) {
        return a->HealthPoints().CurrentHealthPercent() < b->HealthPoints().CurrentHealthPercent();
    });
    // A negative amount is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    if (static_cast<int>(damaged.size()) > amount)
        damaged.resize(static_cast<std::size_t>(std::max(amount, 0)));
    return damaged;
}

bool UnitRepository::HasDamagedUnits() const {
    return std::any_of(_units.begin(), _units.end(), [](const BaseUnit* unit) {
        const UnitHealthPoints& health = unit->HealthPoints();
        return health.CurrentHealthPoints() > 0 && health.CurrentHealthPercent() < 1;
    });
}

BaseUnit* UnitRepository::GetFurthestInLineUnit(const glm::vec3& position) const {
    BaseUnit* best = nullptr;
    float bestScore = 0;
    for (BaseUnit* unit : _units) {
        if (!IsLive(*unit))
            continue;
        const glm::vec3 at = unit->Position();
        // Rewards distance along z and charges for sideways offset. Seen from the origin, a unit
        // at x 2, z 9 scores 7 and beats one at x 5, z 11 with 6. Absolute values make ahead and
        // behind count alike, and no range applies.
        const float score = std::abs(at.z - position.z) - std::abs(at.x - position.x);
        // The null test lets the first live unit in even with a negative score, which the starting
        // 0 would otherwise shut out.
        if (best == nullptr || score > bestScore) {
            best = unit;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace quorvane
