#include "battle/abilities/spawns/ability_spawn_factory.h"

#include "battle/abilities/spawns/direct_spawns.h"
#include "battle/abilities/spawns/placed_spawns.h"

namespace quorvane {

AbilitySpawnFactory::AbilitySpawnFactory(AbilityObjectPoolContainer&, BattleClock&) {
    _spawns.emplace(AbilitySpawnType::SINGLE, std::make_unique<SingleSpawn>());
    _spawns.emplace(AbilitySpawnType::INSTANT_DAMAGE, std::make_unique<DirectTargetSpawn>());
}

AbilitySpawnFactory::~AbilitySpawnFactory() = default;

IAbilitySpawn* AbilitySpawnFactory::Get(AbilitySpawnType type) const {
    const auto found = _spawns.find(type);
    return found == _spawns.end() ? nullptr : found->second.get();
}

}  // namespace quorvane
