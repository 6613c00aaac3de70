#pragma once
// Builds a new shared ability for a definition, each call its own: the authored stats (the attack speed
// capped at 10), the pools of its effect templates, its debuffs and, recursively, its cast-on-hit. The
// player's variant adds the stat sheet's ability stats and multipliers; the enemy's starts from the
// authored values alone.

#include <memory>

namespace quorvane {

class AbilityData;
class AbilityObjectPoolContainer;
class AbilityStaticStatsRepository;
class SharedAbility;

class SharedAbilityFactory {
  public:
    static constexpr int EffectPoolSize = 10;

    explicit SharedAbilityFactory(AbilityObjectPoolContainer& pools) : _abilityObjectPoolContainer(pools) {}
    virtual ~SharedAbilityFactory() = default;

    std::unique_ptr<SharedAbility> Get(const AbilityData& data);

  protected:
    virtual void InitializeStats(const AbilityData& data, SharedAbility& shared);

  private:
    AbilityObjectPoolContainer& _abilityObjectPoolContainer;
};

class PlayerSharedAbilityFactory : public SharedAbilityFactory {
  public:
    PlayerSharedAbilityFactory(AbilityObjectPoolContainer& pools, const AbilityStaticStatsRepository& stats)
        : SharedAbilityFactory(pools), _staticStats(stats) {}

  protected:
    void InitializeStats(const AbilityData& data, SharedAbility& shared) override;

  private:
    const AbilityStaticStatsRepository& _staticStats;
};

class EnemySharedAbilityFactory : public SharedAbilityFactory {
  public:
    using SharedAbilityFactory::SharedAbilityFactory;
};

}  // namespace quorvane
