/*
 * Builds the shared data of an ability from its definition: stats, templates, debuffs and, by
 * recursion, the ability cast on hit. The player's factory runs the same stat step and then
 * applies the static stats on top.
 */
#include "battle/abilities/shared_ability_factory.h"

#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "defs/abilities/ability_data.h"
#include "meta/stats/ability_static_stats_repository.h"

namespace quorvane {

std::unique_ptr<SharedAbility> SharedAbilityFactory::Get(const AbilityData& data) {
    auto shared = std::make_unique<SharedAbility>(data, _abilityObjectPoolContainer);
    shared->AbilityObjectPrefab = data.AbilityObjectPrefab();
    InitializeStats(data, *shared);
    // The pools are made now because a later take does not create one. They are keyed by guid, so
    // abilities that show the same effect share a pool.
    if (const NodeTemplate* hit = data.HitEffectObjectPrefab()) {
        shared->HitEffectObjectPrefab = hit;
        _abilityObjectPoolContainer.CreatePool(hit, EffectPoolSize);
    }
    if (const NodeTemplate* source = data.SourceEffectObjectPrefab()) {
        shared->SourceEffectObjectPrefab = source;
        _abilityObjectPoolContainer.CreatePool(source, EffectPoolSize);
    }
    for (const auto& debuff : data.Debuffs())
        if (debuff.Get() != nullptr)
            shared->Debuffs().push_back(debuff.Get());
    // Each definition in a cast-on-hit chain gets its own shared data, so the chain must end and
    // not lead back to itself.
    if (const AbilityData* castOnHit = data.CastOnHit())
        shared->SetCastOnHitSharedAbility(Get(*castOnHit));
    return shared;
}

void SharedAbilityFactory::InitializeStats(const AbilityData& data, SharedAbility& shared) {
    AbilityStats& stats = shared.AbilityStats();
    stats.SetStatCap(AbilityStatType::ATTACK_SPEED, 10);
    for (const auto& [stat, value] : data.FloatStats())
        stats.SetBaseStat(stat, value);
}

// The definition's values must go in first, because setting a base stat afterwards would replace
// what the static stats changed.
void PlayerSharedAbilityFactory::InitializeStats(const AbilityData& data, SharedAbility& shared) {
    SharedAbilityFactory::InitializeStats(data, shared);
    AbilityStats& stats = shared.AbilityStats();
    for (const auto& [stat, value] : _staticStats.GetAbilityStats(&data))
        stats.ChangeBaseStat(stat, value);
    for (const auto& [stat, value] : _staticStats.GetAbilityMultipliers(&data))
        stats.ChangeStatMultipliers(stat, value);
}

}  // namespace quorvane
