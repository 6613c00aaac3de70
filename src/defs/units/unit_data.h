#pragma once
// One authored battle unit of either side (content/units/<name>.json; wave files and saves name it by
// its guid): its side, rarity and looks, its four abilities, its base stats, whom it attacks first, its
// place among the enemies, its spawn limits and which behaviour the battle gives it. Definitions are
// read-only once loaded; the battle builds one live stat block per unit type from them and runs the units.

#include "defs/items/rarity.h"
#include "defs/stats/stat_types.h"
#include "defs/units/unit_types.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

class AbilityData;
class StunDebuffData;
struct NodeTemplate;
struct RigRecord;

using UnitStatMap = OrderedMap<UnitStatType, float>;

class UnitData {
  public:
    const std::string& Guid() const { return _guid; }
    quorvane::UnitType UnitType() const { return _unitType; }
    quorvane::RarityType RarityType() const { return _rarityType; }
    const std::string& Title() const { return _title; }
    const SpriteName& Icon() const { return _icon; }
    // The unit template the battle clones; null while unset.
    const NodeTemplate* Prefab() const { return _prefab.Get(); }

    // Each is null when the unit has no such ability.
    const AbilityData* MainAbility() const { return _mainAbility.Get(); }
    const AbilityData* SecondaryAbility() const { return _secondaryAbility.Get(); }
    const AbilityData* DeathAbility() const { return _deathAbility.Get(); }
    const AbilityData* OnDamageReceivedAbility() const { return _onDamageReceivedAbility.Get(); }
    const StunDebuffData* ReflectionStunDebuff() const { return _reflectionStunDebuff.Get(); }

    std::int32_t Experience() const { return _experience; }
    std::int32_t Power() const { return _power; }
    const UnitStatMap& Stats() const { return _stats; }
    // The authored value, 0 when the definition has none.
    float GetStat(UnitStatType stat) const;
    // Most wanted first.
    const std::vector<Ref<UnitData>>& TargetPriorityOrder() const { return _targetPriorityOrder; }
    quorvane::EnemyCategory EnemyCategory() const { return _enemyCategory; }
    UnitTheme Theme() const { return _theme; }
    bool IsSkeleton() const { return _isSkeleton; }
    float CastleDamage() const { return _castleDamage; }
    float PullStrengthMultiplier() const { return _pullStrengthMultiplier; }
    float MaxPullSpeedRatio() const { return _maxPullSpeedRatio; }
    std::int32_t MinUnitsAmount() const { return _minUnitsAmount; }
    // Also the cap of the UNITS_AMOUNT stat.
    std::int32_t MaxUnitsAmount() const { return _maxUnitsAmount; }
    quorvane::UnitsAmountType UnitsAmountType() const { return _unitsAmountType; }
    bool IsPassive() const { return _isPassive; }
    bool IsStationary() const { return _isStationary; }
    quorvane::TargetHolderType TargetHolderType() const { return _targetHolderType; }
    UnitStateMachineType StateMachineType() const { return _stateMachineType; }
    const std::string& AIDescription() const { return _aiDescription; }
    // The parts and colours the unit is drawn with; null while unset.
    const RigRecord* Rig() const { return _rig.Get(); }

    // The designer's strength figure of the authored numbers: DAMAGE x HP x the main ability's
    // ATTACK_SPEED, rounded half to even; 0 without a main ability.
    std::int32_t StatsPower() const;

    // Authoring only: the game never changes a definition.
    void SetTheme(UnitTheme theme) { _theme = theme; }
    // A new random guid in its 36-character form, for a definition made by a tool.
    void GenerateGuid();

  private:
    std::string _guid;
    quorvane::UnitType _unitType = UnitType::ENEMY;
    quorvane::RarityType _rarityType = RarityType::COMMON;
    std::string _title;
    SpriteName _icon;
    Ref<NodeTemplate> _prefab;
    // Abilities
    Ref<AbilityData> _mainAbility;
    Ref<AbilityData> _secondaryAbility;
    Ref<AbilityData> _deathAbility;
    Ref<AbilityData> _onDamageReceivedAbility;
    Ref<StunDebuffData> _reflectionStunDebuff;
    // Stats
    std::int32_t _experience = 1;
    std::int32_t _power = 100;
    UnitStatMap _stats;
    // Priority Order
    std::vector<Ref<UnitData>> _targetPriorityOrder;
    // Enemy Category
    quorvane::EnemyCategory _enemyCategory = EnemyCategory::REGULAR;
    UnitTheme _theme = UnitTheme::DEFAULT;
    // Unit Groups
    bool _isSkeleton = false;
    // Castle Damage
    float _castleDamage = 10;
    // Pull Resistance
    float _pullStrengthMultiplier = 1;
    float _maxPullSpeedRatio = 0;
    // Spawn Limits
    std::int32_t _minUnitsAmount = 1;
    std::int32_t _maxUnitsAmount = 16;
    quorvane::UnitsAmountType _unitsAmountType = UnitsAmountType::DEFAULT;
    // Passive Behavior
    bool _isPassive = false;
    bool _isStationary = false;
    // Target Holder
    quorvane::TargetHolderType _targetHolderType = TargetHolderType::DEFAULT_MELEE;
    // State Machine
    UnitStateMachineType _stateMachineType = UnitStateMachineType::DEFAULT;
    // AI Generation
    std::string _aiDescription;
    // Looks.
    Ref<RigRecord> _rig;
    BOOST_DESCRIBE_CLASS(UnitData, (), (), (),
                         (_guid, _unitType, _rarityType, _title, _icon, _prefab, _mainAbility,
                          _secondaryAbility, _deathAbility, _onDamageReceivedAbility, _reflectionStunDebuff,
                          _experience, _power, _stats, _targetPriorityOrder, _enemyCategory, _theme,
                          _isSkeleton, _castleDamage, _pullStrengthMultiplier, _maxPullSpeedRatio,
                          _minUnitsAmount, _maxUnitsAmount, _unitsAmountType, _isPassive, _isStationary,
                          _targetHolderType, _stateMachineType, _aiDescription, _rig))
};

}  // namespace quorvane
