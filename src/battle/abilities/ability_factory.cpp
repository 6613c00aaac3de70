/*
 * Builds the runtime ability in dependency order: first the object pool and the debuffs, then the
 * modules, then the Ability that takes them over. The cast module is made fresh and owned by the
 * ability, while the spawn module and the target providers stay with their factories and are only
 * pointed to. A cast-on-hit ability is built by the same method and attached to the ability that
 * triggers it.
 */
#include "battle/abilities/ability_factory.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/casts/ability_cast_factory.h"
#include "battle/abilities/debuffs/debuff_application.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/spawns/ability_spawn_factory.h"
#include "battle/abilities/targets/target_provider_factory.h"
#include "defs/abilities/ability_data.h"
#include "engine/base/log.h"

namespace quorvane {

std::unique_ptr<Ability> AbilityFactory::Get(SharedAbility& shared, const AbilityOwner& owner) {
    const AbilityData& data = shared.Data();
    _abilityObjectPoolContainer.CreatePool(shared.AbilityObjectPrefab, ObjectPoolSize);
    for (const auto& debuff : data.Debuffs())
        if (debuff.Get() != nullptr)
            InitDebuff(*debuff, _abilityObjectPoolContainer);
    auto cast = _abilityCastFactory.Get(data.AbilityCastType());
    if (cast == nullptr && data.AbilityCastType() != AbilityCastType::NONE)
        log::Error("Ability {} names a cast type without a module", data.Guid());
    AbilityModuleHolder modules(std::move(cast), _abilitySpawnFactory.Get(data.AbilitySpawnType()),
                                &_targetProviderFactory.Get(data.SpawnTargetProviderType()),
                                &_targetProviderFactory.Get(data.EnemyTargetProviderType()),
                                _roundEventProvider);
    auto ability = std::make_unique<Ability>(data, shared, owner, std::move(modules), _clock);
    // Recursion builds the whole chain for the same owner, so the chain must end in a shared
    // ability that has no cast-on-hit.
    if (SharedAbility* castOnHit = shared.CastOnHitSharedAbility())
        ability->SetCastOnHit(Get(*castOnHit, owner));
    return ability;
}

}  // namespace quorvane
