/*
 * Puts a targeted bonus into the stat sheet and words it for the player. Apply checks that there
 * is a target, then adds the amount to that definition's entry in the ability, unit or tower
 * repository: Add kinds to the additions, Multiply kinds to the multiplier fractions. The
 * repositories only sum, so a modifier applied twice counts twice, and the sheet has to clear them
 * before it applies its modifiers again. The text methods build on the small helpers at the top,
 * which give the percent, whole-number and one-decimal forms.
 */
#include "meta/stats/target_stat_modifiers.h"

#include "defs/abilities/ability_data.h"
#include "defs/buildings/tower_data.h"
#include "defs/stats/stat_descriptions.h"
#include "defs/units/unit_data.h"
#include "meta/stats/ability_static_stats_repository.h"
#include "meta/stats/modifier_text.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"

namespace quorvane {
namespace {

// Sets the guid and the target together, so a modifier built in code can be applied without a
// lookup by guid. Null gives an unset reference, and Apply then does nothing.
template <class T>
Ref<T> RefTo(const T* target) {
    Ref<T> ref;
    if (target != nullptr) {
        ref.SetGuid(target->Guid());
        ref.SetTarget(target);
    }
    return ref;
}

// An unset reference gives an empty title, so a text can be asked for without a target.
template <class T>
std::string TitleOf(const Ref<T>& ref) {
    return ref ? ref->Title() : std::string();
}

// Fractions of these read as percent points even when they are added.
bool IsPercentAddition(AbilityStatType type) {
    // An added DAMAGE_CRIT_CHANCE of 0.25 is worded as 25%, while the value that Apply adds stays
    // 0.25.
    return type == AbilityStatType::LIFESTEAL || type == AbilityStatType::DAMAGE_CRIT_MULTIPLIER ||
           type == AbilityStatType::DAMAGE_CRIT_CHANCE;
}

// Decides wording only, for TargetUnitAddStatModifier. Stats not listed, new ones included, fall
// to the default and read as whole numbers, so a stat added in fractions needs a case here or its
// text loses the fraction.
bool IsPercentAddition(UnitStatType type) {
    switch (type) {
        case UnitStatType::HP:
        case UnitStatType::REGENERATION_PERCENT:
        case UnitStatType::DAMAGE:
        case UnitStatType::RANGE_DAMAGE_REDUCTION_PERCENT:
        case UnitStatType::DAMAGE_REFLECTION_PERCENT:
            return true;
        default:
            return false;
    }
}

// Durations read in seconds.
std::string UnitOf(AbilityStatType type) {
    return type == AbilityStatType::DURATION || type == AbilityStatType::DEBUFF_STUN_DURATION ? "s" : "";
}

// Serves ability and unit stats alike. A fraction of 0.25 becomes 25 before the percent sign is
// appended.
template <class Stat>
std::string PercentText(Stat stat, float fraction) {
    return ToDescription(stat) + ": " + SignedWhole(Percent(fraction)) + "%";
}

// Keeps one decimal because these amounts can be small: an added half second of DURATION could not
// be shown as a whole number.
std::string AbilityAdditionText(AbilityStatType stat, float value) {
    return ToDescription(stat) + ": " + SignedUpToOneDecimal(value) + UnitOf(stat);
}

// Folds two cases into one null, no tower set and a tower without a main ability, so each caller
// needs a single check.
const AbilityData* MainAbilityOf(const Ref<TowerData>& tower) {
    return tower ? tower->MainAbility() : nullptr;
}

}  // namespace

TargetAbilityAddStatModifier::TargetAbilityAddStatModifier(const quorvane::AbilityData* abilityData,
                                                           AbilityStatType statType, float additionalValue)
    : _abilityData(RefTo(abilityData)), _statType(statType), _additionalValue(additionalValue) {}
// The ability's address is the key, so modifiers on the same ability and stat share one sum:
// additions of 10 and 5 leave 15.
void TargetAbilityAddStatModifier::Apply(StaticStatSystem& system) const {
    if (_abilityData)
        system.AbilityStats().IncreaseTargetStat(_abilityData.Get(), _statType, _additionalValue);
}
std::string TargetAbilityAddStatModifier::GetDescription() const {
    return TitleOf(_abilityData) + " " + GetStatDescription();
}
std::string TargetAbilityAddStatModifier::GetStatDescription() const {
    if (IsPercentAddition(_statType))
        return PercentText(_statType, _additionalValue);
    return AbilityAdditionText(_statType, _additionalValue);
}

TargetAbilityMultiplyStatModifier::TargetAbilityMultiplyStatModifier(const quorvane::AbilityData* abilityData,
                                                                     AbilityStatType statType,
                                                                     float percentageRise)
    : _abilityData(RefTo(abilityData)), _statType(statType), _percentageRise(percentageRise) {}
// Fractions for one ability and stat are summed, not compounded: 0.25 and 0.5 leave 0.75, not the
// 0.875 that multiplying 1.25 by 1.5 would give.
void TargetAbilityMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    if (_abilityData)
        system.AbilityStats().IncreaseTargetMultiplier(_abilityData.Get(), _statType, _percentageRise);
}
std::string TargetAbilityMultiplyStatModifier::GetDescription() const {
    return TitleOf(_abilityData) + " " + GetStatDescription();
}
std::string TargetAbilityMultiplyStatModifier::GetStatDescription() const {
    return PercentText(_statType, _percentageRise);
}

TargetUnitStatModifier::TargetUnitStatModifier(const quorvane::UnitData* unitData, UnitStatType statType,
                                               float value)
    : _unitData(RefTo(unitData)), _statType(statType), _value(value) {}
// Serves both TargetUnit kinds: the virtual GetStatDescription call lands in the derived class,
// which knows whether its amount is an addition or a fraction.
std::string TargetUnitStatModifier::GetDescription() const {
    return TitleOf(_unitData) + " " + GetStatDescription();
}

void TargetUnitAddStatModifier::Apply(StaticStatSystem& system) const {
    if (_unitData)
        system.UnitStats().IncreaseTargetStat(_unitData.Get(), _statType, _value);
}
std::string TargetUnitAddStatModifier::GetStatDescription() const {
    if (IsPercentAddition(_statType))
        return PercentText(_statType, _value);
    return ToDescription(_statType) + ": " + SignedWhole(_value);
}

void TargetUnitMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    if (_unitData)
        system.UnitStats().IncreaseTargetMultiplier(_unitData.Get(), _statType, _value);
}
std::string TargetUnitMultiplyStatModifier::GetStatDescription() const {
    return PercentText(_statType, _value);
}

TowerStatModifier::TowerStatModifier(const quorvane::TowerData* towerData, UnitStatType statType, float value)
    : _towerData(RefTo(towerData)), _statType(statType), _value(value) {}
// TowerMultiplyStatModifier uses this text as it stands; TowerAddStatModifier overrides it.
std::string TowerStatModifier::GetDescription() const {
    return TitleOf(_towerData) + " " + GetStatDescription();
}

void TowerAddStatModifier::Apply(StaticStatSystem& system) const {
    if (_towerData)
        system.TowerStats().IncreaseTargetStat(_towerData.Get(), _statType, _value);
}
// Its one text names the tower.
std::string TowerAddStatModifier::GetDescription() const {
    // Builds the whole text here. The inherited version would call GetStatDescription, which for
    // this class calls GetDescription again, and the two would never end.
    return TitleOf(_towerData) + " " + ToDescription(_statType) + ": " + SignedWhole(_value);
}
std::string TowerAddStatModifier::GetStatDescription() const {
    return GetDescription();
}

// Towers are keyed by UnitStatType like units, but their sums live in a repository of their own,
// so nothing added here reaches a unit.
void TowerMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    if (_towerData)
        system.TowerStats().IncreaseTargetMultiplier(_towerData.Get(), _statType, _value);
}
std::string TowerMultiplyStatModifier::GetStatDescription() const {
    return PercentText(_statType, _value);
}

TowerTargetAbilityAddStatModifier::TowerTargetAbilityAddStatModifier(const quorvane::TowerData* towerData,
                                                                     AbilityStatType statType,
                                                                     float additionalValue)
    : _towerData(RefTo(towerData)), _statType(statType), _additionalValue(additionalValue) {}
// Looks up the main ability at the moment of applying and stores the bonus under the ability, not
// the tower. Anything else that reads the same ability definition's entry therefore gets the bonus
// too.
void TowerTargetAbilityAddStatModifier::Apply(StaticStatSystem& system) const {
    if (const AbilityData* ability = MainAbilityOf(_towerData))
        system.AbilityStats().IncreaseTargetStat(ability, _statType, _additionalValue);
}
std::string TowerTargetAbilityAddStatModifier::GetDescription() const {
    return TitleOf(_towerData) + " " + GetStatDescription();
}
std::string TowerTargetAbilityAddStatModifier::GetStatDescription() const {
    return AbilityAdditionText(_statType, _additionalValue);
}

TowerTargetAbilityMultiplyStatModifier::TowerTargetAbilityMultiplyStatModifier(
    const quorvane::TowerData* towerData, AbilityStatType statType, float percentageRise)
    : _towerData(RefTo(towerData)), _statType(statType), _percentageRise(percentageRise) {}
// Shares its sum with TargetAbilityMultiplyStatModifier when both reach the same ability and stat:
// 0.25 from each leaves 0.5.
void TowerTargetAbilityMultiplyStatModifier::Apply(StaticStatSystem& system) const {
    if (const AbilityData* ability = MainAbilityOf(_towerData))
        system.AbilityStats().IncreaseTargetMultiplier(ability, _statType, _percentageRise);
}
std::string TowerTargetAbilityMultiplyStatModifier::GetDescription() const {
    return TitleOf(_towerData) + " " + GetStatDescription();
}
std::string TowerTargetAbilityMultiplyStatModifier::GetStatDescription() const {
    return PercentText(_statType, _percentageRise);
}

}  // namespace quorvane
