#pragma once
// One authored ability (content/abilities/<name>.json): every attack, heal, summon and effect of the
// battle. It names the cast module that times it, the spawn module that puts it into the world, the two
// target providers that place and aim it, the object templates it shows, the debuffs it applies and its
// base stats. Definitions are read-only once loaded; the battle builds its live ability data from them,
// one per holder, and runs the casts.

#include "core/sound/sound_data.h"
#include "defs/abilities/ability_types.h"
#include "defs/stats/stat_types.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class BaseDebuffData;
class UnitData;
struct NodeTemplate;

using AbilityStatMap = OrderedMap<AbilityStatType, float>;

class AbilityData {
  public:
    const std::string& Guid() const { return _guid; }
    const std::string& Title() const { return _title; }
    const SpriteName& Icon() const { return _icon; }
    // The templates are null while unset.
    const NodeTemplate* AbilityObjectPrefab() const { return _abilityObjectPrefab.Get(); }
    const NodeTemplate* HitEffectObjectPrefab() const { return _hitEffectObjectPrefab.Get(); }
    const NodeTemplate* SourceEffectObjectPrefab() const { return _sourceEffectObjectPrefab.Get(); }
    quorvane::DamageType DamageType() const { return _damageType; }
    quorvane::RangeType RangeType() const { return _rangeType; }

    quorvane::AbilityCastType AbilityCastType() const { return _abilityCastType; }
    // For ALLY_DEATH casts; empty means that any ally's death triggers one.
    const std::vector<Ref<UnitData>>& AllyDeathActivationUnits() const { return _allyDeathActivationUnits; }
    bool KeepCastingWhileMoving() const { return _keepCastingWhileMoving; }
    bool KeepCooldownWhileMoving() const { return _keepCooldownWhileMoving; }
    float MinCastDelayAfterMove() const { return _minCastDelayAfterMove; }
    bool CastOncePerActivation() const { return _castOncePerActivation; }

    quorvane::AbilitySpawnType AbilitySpawnType() const { return _abilitySpawnType; }
    quorvane::AngleOffsetSpreadType AngleOffsetSpreadType() const { return _angleOffsetSpreadType; }
    TargetProviderType SpawnTargetProviderType() const { return _spawnTargetProviderType; }
    float RandomizeRadius() const { return _randomizeRadius; }
    TargetProviderType EnemyTargetProviderType() const { return _enemyTargetProviderType; }

    // Null without a secondary cast.
    const AbilityData* CastOnHit() const { return _castOnHit.Get(); }
    const std::vector<Ref<BaseDebuffData>>& Debuffs() const { return _debuffs; }
    const AbilityStatMap& FloatStats() const { return _floatStats; }
    // The authored value, 0 when the definition has none.
    float GetFloatStat(AbilityStatType stat) const;

    bool ShowAnimation() const { return _showAnimation; }
    float PreparingCastTime() const { return _preparingCastTime; }
    const std::optional<SoundBundleData>& CastSound() const { return _castSound; }
    const std::optional<SoundBundleData>& HitSound() const { return _hitSound; }

  private:
    std::string _guid;
    std::string _title;
    SpriteName _icon;
    Ref<NodeTemplate> _abilityObjectPrefab;
    Ref<NodeTemplate> _hitEffectObjectPrefab;
    Ref<NodeTemplate> _sourceEffectObjectPrefab;
    quorvane::DamageType _damageType = DamageType::DEFAULT;
    quorvane::RangeType _rangeType = RangeType::RANGE;
    // MAIN CAST
    quorvane::AbilityCastType _abilityCastType = AbilityCastType::NONE;
    std::vector<Ref<UnitData>> _allyDeathActivationUnits;
    bool _keepCastingWhileMoving = false;
    bool _keepCooldownWhileMoving = false;
    float _minCastDelayAfterMove = 0;
    bool _castOncePerActivation = false;
    // SPAWN TARGET
    quorvane::AbilitySpawnType _abilitySpawnType = AbilitySpawnType::SINGLE;
    quorvane::AngleOffsetSpreadType _angleOffsetSpreadType = AngleOffsetSpreadType::KEEP_FORWARD;
    TargetProviderType _spawnTargetProviderType = TargetProviderType::NONE;
    float _randomizeRadius = 0;
    // ENEMY TARGET
    TargetProviderType _enemyTargetProviderType = TargetProviderType::NONE;
    // SECONDARY CAST
    Ref<AbilityData> _castOnHit;
    // DEBUFFS
    std::vector<Ref<BaseDebuffData>> _debuffs;
    // BASE STATS
    AbilityStatMap _floatStats;
    // ANIMATION
    bool _showAnimation = true;
    float _preparingCastTime = 0;
    // AUDIO
    std::optional<SoundBundleData> _castSound;
    std::optional<SoundBundleData> _hitSound;
    BOOST_DESCRIBE_CLASS(AbilityData, (), (), (),
                         (_guid, _title, _icon, _abilityObjectPrefab, _hitEffectObjectPrefab,
                          _sourceEffectObjectPrefab, _damageType, _rangeType, _abilityCastType,
                          _allyDeathActivationUnits, _keepCastingWhileMoving, _keepCooldownWhileMoving,
                          _minCastDelayAfterMove, _castOncePerActivation, _abilitySpawnType,
                          _angleOffsetSpreadType, _spawnTargetProviderType, _randomizeRadius,
                          _enemyTargetProviderType, _castOnHit, _debuffs, _floatStats, _showAnimation,
                          _preparingCastTime, _castSound, _hitSound))
};

}  // namespace quorvane
