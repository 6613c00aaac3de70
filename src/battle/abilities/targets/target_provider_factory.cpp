/*
 * Builds the providers up front and hands out references to them by type. The map owns them and
 * callers only borrow, so a reference from Get must not outlive the factory. A type without an
 * entry falls back to the NONE provider, so callers have no null to handle.
 */
#include "battle/abilities/targets/target_provider_factory.h"

#include "battle/abilities/targets/enemy_target_providers.h"
#include "battle/abilities/targets/multishot_target_providers.h"
#include "battle/abilities/targets/point_target_providers.h"
#include "battle/abilities/targets/random_target_providers.h"

namespace quorvane {

TargetProviderFactory::TargetProviderFactory(IRandomFieldPoint* field) {
    auto none = std::make_unique<NoneTargetProvider>();
    // Taken before the move, which leaves the local pointer empty. It stays valid afterwards
    // because the move hands over ownership without relocating the provider.
    _noneTargetProvider = none.get();
    _providers.emplace(TargetProviderType::NONE, std::move(none));
    // On a map, emplace keeps the entry already there, so registering a type twice would silently
    // drop the second provider.
    _providers.emplace(TargetProviderType::UNIT_WEAPON, std::make_unique<AbilitySpawnPointTargetProvider>());
    _providers.emplace(TargetProviderType::UNIT_POSITION, std::make_unique<UnitPositionTargetProvider>());
    _providers.emplace(TargetProviderType::TARGET_POSITION, std::make_unique<PositionTargetProvider>());
    _providers.emplace(TargetProviderType::FIRST_ENEMY, std::make_unique<FirstEnemyTargetProvider>());
    _providers.emplace(TargetProviderType::TARGET_HOLDER, std::make_unique<TargetHolderTargetProvider>());
    // The field is borrowed, not owned: it must outlive any use of this provider. Null is
    // accepted.
    _providers.emplace(TargetProviderType::RANDOM_POSITION, std::make_unique<RandomPositionProvider>(field));
    _providers.emplace(TargetProviderType::RANDOM_ENEMY, std::make_unique<RandomEnemyTargetProvider>());
    _providers.emplace(TargetProviderType::DAMAGE_SOURCE, std::make_unique<DamageSourceTargetProvider>());
    _providers.emplace(TargetProviderType::RANDOM_ENEMY_RANDOMIZE,
                       std::make_unique<RandomEnemyRandomizeTargetProvider>());
    _providers.emplace(TargetProviderType::RANDOM_ENEMY_ANGLE_OFFSET,
                       std::make_unique<RandomEnemyAngleOffsetTargetProvider>());
    _providers.emplace(TargetProviderType::HIGHEST_HEALTH_ENEMY,
                       std::make_unique<HighestHealthEnemyTargetProvider>());
    _providers.emplace(TargetProviderType::RANDOM_ALLY, std::make_unique<RandomAllyTargetProvider>());
    // This provider remembers check results per ability, so the single instance carries them from
    // one call to the next for the factory's lifetime.
    _providers.emplace(TargetProviderType::MOST_DAMAGED_ALLY,
                       std::make_unique<MostDamagedAllyTargetProvider>());
    _providers.emplace(TargetProviderType::MULTISHOT_FIRST_ENEMY,
                       std::make_unique<MultishotFirstEnemyTargetProvider>());
    _providers.emplace(TargetProviderType::MULTISHOT_SECOND_RANDOM,
                       std::make_unique<MultishotSecondRandomTargetProvider>());
    _providers.emplace(TargetProviderType::MULTISHOT_TARGET_HOLDER,
                       std::make_unique<MultishotTargetHolderTargetProvider>());
    _providers.emplace(TargetProviderType::FORWARD_MOVEMENT,
                       std::make_unique<ForwardMovementTargetProvider>());
    _providers.emplace(TargetProviderType::WEAPON_DIRECTION,
                       std::make_unique<WeaponDirectionTargetProvider>());
}

// Destroying the map deletes each provider through the interface's virtual destructor, which ends
// the references Get gave out.
TargetProviderFactory::~TargetProviderFactory() = default;

ITargetProvider& TargetProviderFactory::Get(TargetProviderType type) {
    const auto found = _providers.find(type);
    // A find is used because operator[] would insert a null provider for an unknown type, and
    // dereferencing it would be undefined.
    return found == _providers.end() ? *_noneTargetProvider : *found->second;
}

}  // namespace quorvane
