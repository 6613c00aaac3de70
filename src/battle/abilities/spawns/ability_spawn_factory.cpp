/*
 * Makes one instance of each spawn module up front and hands out borrowed pointers by spawn type;
 * the factory keeps ownership, so a returned module lasts no longer than the factory does. The
 * healing tracker is held twice, here for HealingTracker() and inside the direct heal module, and
 * SetHealingTracker changes both together so that they stay the same.
 */
#include "battle/abilities/spawns/ability_spawn_factory.h"

#include "battle/abilities/spawns/direct_spawns.h"
#include "battle/abilities/spawns/placed_spawns.h"

namespace quorvane {

AbilitySpawnFactory::AbilitySpawnFactory(IBuildingHealingTracker* healingTracker)
    : _healingTracker(Handle(healingTracker)) {
    _spawns.emplace(AbilitySpawnType::SINGLE, std::make_unique<SingleSpawn>());
    _spawns.emplace(AbilitySpawnType::ANGLE_OFFSET, std::make_unique<AngleOffsetSpawn>());
    _spawns.emplace(AbilitySpawnType::INSTANT_DAMAGE, std::make_unique<DirectTargetSpawn>());
    _spawns.emplace(AbilitySpawnType::DIRECT_MULTI_TARGET, std::make_unique<DirectMultiTargetSpawn>());
    _spawns.emplace(AbilitySpawnType::MULTISHOT, std::make_unique<MultiShotSpawn>());
    _spawns.emplace(AbilitySpawnType::AURA, std::make_unique<AuraSpawn>());
    _spawns.emplace(AbilitySpawnType::DELAYED_MULTISHOT, std::make_unique<DelayedMultiShotSpawn>());
    _spawns.emplace(AbilitySpawnType::ROUND_START, std::make_unique<RoundStartSpawn>());
    _spawns.emplace(AbilitySpawnType::DIRECT_HEAL, std::make_unique<DirectHealSpawn>(healingTracker));
    _spawns.emplace(AbilitySpawnType::RANDOMIZED_ANGLE_OFFSET,
                    std::make_unique<RandomizedAngleOffsetSpawn>());
}

AbilitySpawnFactory::~AbilitySpawnFactory() = default;

IAbilitySpawn* AbilitySpawnFactory::Get(AbilitySpawnType type) const {
    const auto found = _spawns.find(type);
    return found == _spawns.end() ? nullptr : found->second.get();
}

IBuildingHealingTracker* AbilitySpawnFactory::HealingTracker() const {
    return _healingTracker.Get();
}

void AbilitySpawnFactory::SetHealingTracker(IBuildingHealingTracker* healingTracker) {
    _healingTracker = Handle(healingTracker);
    // The cast is unchecked: it relies on the constructor having stored a DirectHealSpawn under
    // DIRECT_HEAL, and another module type there would make it undefined behaviour. at() throws if
    // the entry is missing.
    static_cast<DirectHealSpawn&>(*_spawns.at(AbilitySpawnType::DIRECT_HEAL)).SetTracker(healingTracker);
}

}  // namespace quorvane
