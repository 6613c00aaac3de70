#pragma once
// Turns a shared ability and an owner into a working ability: the pools it will need, its cast module,
// the battle's spawn module and target providers for its definition's types, and its cast-on-hit.

#include <memory>

namespace quorvane {

class Ability;
class AbilityCastFactory;
class AbilityObjectPoolContainer;
class AbilitySpawnFactory;
class BattleClock;
class IRoundEventProvider;
class SharedAbility;
class TargetProviderFactory;
struct AbilityOwner;

class AbilityFactory {
  public:
    static constexpr int ObjectPoolSize = 10;

    AbilityFactory(AbilityObjectPoolContainer& pools, TargetProviderFactory& targetProviders,
                   AbilityCastFactory& casts, AbilitySpawnFactory& spawns, IRoundEventProvider* roundEvents,
                   BattleClock& clock)
        : _abilityObjectPoolContainer(pools),
          _targetProviderFactory(targetProviders),
          _abilityCastFactory(casts),
          _abilitySpawnFactory(spawns),
          _roundEventProvider(roundEvents),
          _clock(clock) {}

    std::unique_ptr<Ability> Get(SharedAbility& shared, const AbilityOwner& owner);

  private:
    AbilityObjectPoolContainer& _abilityObjectPoolContainer;
    TargetProviderFactory& _targetProviderFactory;
    AbilityCastFactory& _abilityCastFactory;
    AbilitySpawnFactory& _abilitySpawnFactory;
    IRoundEventProvider* _roundEventProvider;
    BattleClock& _clock;
};

}  // namespace quorvane
