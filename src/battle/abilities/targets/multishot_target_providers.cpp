/*
 * Chooses a target for each shot by ability.ReleaseIndex, which the caller sets before asking.
 * Shots search again each time, so the same index can mean another unit once units have moved or
 * died. Follow turns a null result into the default point, which lets search results be passed on
 * unchecked. HasTarget ignores the index and answers for the release as a whole; only the
 * damaged-ally provider remembers its answer for a while.
 */
#include "battle/abilities/targets/multishot_target_providers.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/targets/enemy_target_providers.h"
#include "battle/abilities/targets/target_math.h"
#include "battle/combat/battle_clock.h"
#include "battle/units/base_unit.h"
#include "battle/units/targeting/base_target_holder.h"
#include "battle/units/unit_repository.h"
#include "core/random/random_service.h"
#include "core/values/stat_value.h"

#include <algorithm>

namespace quorvane {
namespace {

AbilityTargetLocation Default() {
    return AbilityTargetLocation(AbilityTargetLocation::DEFAULT_TARGET_POSITION);
}

AbilityTargetLocation Follow(IDamageable* target) {
    return target ? AbilityTargetLocation(target) : Default();
}

// A held target that cannot take damage counts as none here, unlike in TargetHolderTargetProvider.
IDamageable* LiveHolderTarget(const Ability& ability) {
    BaseTargetHolder* holder = ability.Owner().TargetHolder;
    IDamageable* target = holder ? holder->CurrentTarget() : nullptr;
    return target != nullptr && target->CanTakeDamage() ? target : nullptr;
}

UnitRepository::UnitList Nearest(Ability& ability, int amount) {
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    if (enemies == nullptr)
        return {};
    return enemies->GetListUnitsInRange(OwnerPosition(ability), CastRangeOf(ability), amount);
}

}  // namespace

AbilityTargetLocation MultishotFirstEnemyTargetProvider::GetTargetPosition(Ability& ability) {
    const int index = ability.ReleaseIndex;
    // Asks for just enough units to reach the shot's own: shot 2 asks for three and takes the
    // entry at index 2.
    const UnitRepository::UnitList nearest = Nearest(ability, index + 1);
    if (index < static_cast<int>(nearest.size()))
        return Follow(nearest[static_cast<std::size_t>(index)]);
    // Fewer enemies are in range than this shot needs, for instance because one died after the
    // shots were counted. The held target takes the shot, even from outside the range.
    return Follow(LiveHolderTarget(ability));
}

bool MultishotFirstEnemyTargetProvider::HasTarget(Ability& ability) {
    return !Nearest(ability, 1).empty() || LiveHolderTarget(ability) != nullptr;
}

AbilityTargetLocation MultishotSecondRandomTargetProvider::GetTargetPosition(Ability& ability) {
    UnitRepository* enemies = ability.Owner().EnemyRepository;
    if (enemies == nullptr)
        return Default();
    const glm::vec3 from = OwnerPosition(ability);
    const float range = CastRangeOf(ability);
    BaseUnit* first = enemies->GetFirstUnitInRange(from, range);
    if (first == nullptr)
        return Default();
    if (ability.ReleaseIndex == 0)
        return Follow(first);
    // Each later shot draws anew, so two of them may go for the same enemy. A draw that finds
    // nobody becomes the default point.
    return Follow(enemies->GetRandomUnitInRange(from, range, first));
}

bool MultishotSecondRandomTargetProvider::HasTarget(Ability& ability) {
    return !Nearest(ability, 1).empty();
}

AbilityTargetLocation MultishotTargetHolderTargetProvider::GetTargetPosition(Ability& ability) {
    IDamageable* held = LiveHolderTarget(ability);
    const int index = ability.ReleaseIndex;
    if (index == 0) {
        if (held != nullptr)
            return Follow(held);
        UnitRepository* enemies = ability.Owner().EnemyRepository;
        return Follow(enemies ? enemies->GetFirstUnitInRange(OwnerPosition(ability), CastRangeOf(ability))
                              : nullptr);
    }
    int counted = 0;
    BaseUnit* last = nullptr;
    // The held target has shot 0, so later shots count only the others. The list may contain the
    // held target, so more than index units are asked for: shot 2 asks for four, skips the held
    // one and follows the second of the rest.
    for (BaseUnit* enemy : Nearest(ability, index + 2)) {
        if (held != nullptr && static_cast<IDamageable*>(enemy) == held)
            continue;
        last = enemy;
        if (++counted == index)
            return Follow(enemy);
    }
    // With too few others, the shot goes to where the last one counted stands now, as a fixed
    // point that does not follow it.
    return last ? AbilityTargetLocation(last->Position()) : Default();
}

bool MultishotTargetHolderTargetProvider::HasTarget(Ability& ability) {
    return LiveHolderTarget(ability) != nullptr || !Nearest(ability, 1).empty();
}

AbilityTargetLocation MostDamagedAllyTargetProvider::GetTargetPosition(Ability& ability) {
    UnitRepository* allies = ability.Owner().AllyRepository;
    if (allies == nullptr)
        return Default();
    const int amount = static_cast<int>(FinalStatOf(ability, AbilityStatType::TARGETS_AMOUNT, 1));
    // The list is built again for each shot, so healing done between shots can change which ally
    // an index means. An index past its end gives the default point.
    const UnitRepository::UnitList damaged = allies->GetMostDamagedUnits(amount);
    const int index = ability.ReleaseIndex;
    if (index >= 0 && index < static_cast<int>(damaged.size()))
        return Follow(damaged[static_cast<std::size_t>(index)]);
    return Default();
}

// The answer is kept per ability for CHECK_INTERVAL on the battle clock, which spares a search on
// each call. An ally hurt or healed in between is noticed only at the next check.
bool MostDamagedAllyTargetProvider::HasTarget(Ability& ability) {
    const float now = ability.Clock().Now();
    TargetCheck* check = nullptr;
    for (TargetCheck& entry : _targetChecks)
        if (entry.ability.Get() == &ability) {
            check = &entry;
            break;
        }
    if (check != nullptr && now < check->nextCheckTime)
        return check->hasTarget;
    if (check == nullptr) {
        // Entries whose ability has ended are reused, so the list grows no longer than the largest
        // number of abilities alive in it at once. The entry's old answer and time are both
        // overwritten below.
        const auto free = std::find_if(_targetChecks.begin(), _targetChecks.end(),
                                       [](const TargetCheck& entry) { return !entry.ability; });
        check = free != _targetChecks.end() ? &*free : &_targetChecks.emplace_back();
        check->ability = Handle<Ability>(&ability);
    }
    UnitRepository* allies = ability.Owner().AllyRepository;
    check->hasTarget = allies != nullptr && allies->HasDamagedUnits();
    check->nextCheckTime = now + CHECK_INTERVAL;
    return check->hasTarget;
}

}  // namespace quorvane
