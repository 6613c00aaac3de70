#include "battle/abilities/targets/target_provider_factory.h"

#include "battle/abilities/targets/enemy_target_providers.h"
#include "battle/abilities/targets/point_target_providers.h"

namespace quorvane {

TargetProviderFactory::TargetProviderFactory() {
    auto none = std::make_unique<NoneTargetProvider>();
    _noneTargetProvider = none.get();
    _providers.emplace(TargetProviderType::NONE, std::move(none));
    _providers.emplace(TargetProviderType::UNIT_WEAPON, std::make_unique<AbilitySpawnPointTargetProvider>());
    _providers.emplace(TargetProviderType::UNIT_POSITION, std::make_unique<UnitPositionTargetProvider>());
    _providers.emplace(TargetProviderType::TARGET_POSITION, std::make_unique<PositionTargetProvider>());
    _providers.emplace(TargetProviderType::FIRST_ENEMY, std::make_unique<FirstEnemyTargetProvider>());
    _providers.emplace(TargetProviderType::TARGET_HOLDER, std::make_unique<TargetHolderTargetProvider>());
}

TargetProviderFactory::~TargetProviderFactory() = default;

ITargetProvider& TargetProviderFactory::Get(TargetProviderType type) {
    const auto found = _providers.find(type);
    return found == _providers.end() ? *_noneTargetProvider : *found->second;
}

}  // namespace quorvane
