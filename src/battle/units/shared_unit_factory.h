#pragma once
// Builds the shared unit of a definition: its four shared abilities (new ones for every call, so no two
// shared units share ability stats), its base stats under the units-amount cap and the ability damage
// fed from the unit's live DAMAGE. The player's variant takes its base from the stat sheet and adds the
// sheet's modified stats and multipliers; the enemy's uses the authored stats alone.

#include <memory>

namespace quorvane {

class SharedAbilityFactory;
class SharedUnit;
class UnitData;
class UnitStaticStatsRepository;

class BaseSharedUnitFactory {
  public:
    explicit BaseSharedUnitFactory(SharedAbilityFactory& sharedAbilityFactory)
        : _sharedAbilityFactory(sharedAbilityFactory) {}
    virtual ~BaseSharedUnitFactory() = default;

    std::unique_ptr<SharedUnit> Create(const UnitData& unitData);

  protected:
    virtual void InitializeBaseStats(const UnitData& unitData, SharedUnit& sharedUnit);
    virtual void InitializeModifiedStats(const UnitData& /*unitData*/, SharedUnit& /*sharedUnit*/) {}

  private:
    SharedAbilityFactory& _sharedAbilityFactory;
};

class GameplayEnemySharedUnitFactory : public BaseSharedUnitFactory {
  public:
    using BaseSharedUnitFactory::BaseSharedUnitFactory;
};

class PlayerSharedUnitFactory : public BaseSharedUnitFactory {
  public:
    PlayerSharedUnitFactory(SharedAbilityFactory& sharedAbilityFactory,
                            const UnitStaticStatsRepository& unitStats)
        : BaseSharedUnitFactory(sharedAbilityFactory), _staticStats(unitStats) {}

  protected:
    void InitializeBaseStats(const UnitData& unitData, SharedUnit& sharedUnit) override;
    void InitializeModifiedStats(const UnitData& unitData, SharedUnit& sharedUnit) override;

  private:
    const UnitStaticStatsRepository& _staticStats;
};

}  // namespace quorvane
