#pragma once
// The simulated player's behaviours between stage attempts, and the modules that record state into the
// live snapshot. Each acts through the game's own systems and grants through SimulationRewardSystem, so
// every receipt and spend reaches the ledger under its reason. A module with an availability feature does
// nothing while that feature is locked (the run unlocks every feature before its first iteration).

#include "defs/items/chest_data.h"
#include "engine/base/date_time.h"
#include "engine/content/ref.h"
#include "tools/economy/simulation_module.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quorvane {

class DailyRewardsSystem;
class DailyStreakQuestConfig;
class MenuTutorialSystem;
class PatrolRewardCohortAdjuster;
class PatrolRewardsConfig;
class PatrolRewardsSystem;
class EnergySystem;
class EquipmentMergeSystem;
class EquipmentSystem;
class FeatureUnlockConfig;
class FeatureUnlockSystem;
class HeroItem;
class HeroModifierResolver;
class HeroSystem;
class InventorySystem;
class IStatUpgradeTrack;
class MetaQuestSystem;
class OpenChestModuleConfig;
class ChestSystem;
class PlayerPowerSystem;
struct PriceData;
class PlayerStatConfig;
class PlayerStaticStatsRepository;
class PlayerUpgradesSystem;
class SimulationConfig;
class SimulationRewardSystem;
class StageChestSystem;
class StageRunRewardProvider;
class StageSystem;
class UnitCardItem;
class TalentCollectionSystem;
class UnitCardCohortConfig;
class UnitCardConfig;
class UnitCardStatSource;
class UnitCardSystem;
class CardPackVariantProvider;
class FeatureItemData;

// One hero's meta power, from its definition at its level and its attached cards.
int SimulationHeroPower(const HeroItem& hero, const UnitCardStatSource& cards,
                        const PlayerStatConfig& playerStatConfig, const HeroModifierResolver& resolver);

// Whether a feature is open to the simulated player. An open feature's menu tutorial counts as done, as if
// the player had opened the feature.
class SimulationModuleAvailableSystem {
  public:
    SimulationModuleAvailableSystem(FeatureUnlockSystem& featureUnlockSystem,
                                    MenuTutorialSystem& menuTutorialSystem)
        : _featureUnlockSystem(featureUnlockSystem), _menuTutorialSystem(menuTutorialSystem) {}

    // A feature without a feature item counts as closed.
    bool IsAvailable(const std::string& featureGuid) const;
    bool IsAvailable(const Ref<FeatureItemData>& feature) const;

  private:
    FeatureUnlockSystem& _featureUnlockSystem;
    MenuTutorialSystem& _menuTutorialSystem;
};

// In cohort A a configured chest opens the cohort's card pack that takes the same key.
class SimulationChestVariantResolver {
  public:
    SimulationChestVariantResolver(CardPackVariantProvider& cardPackVariantProvider,
                                   const UnitCardCohortConfig& unitCardCohortConfig)
        : _cardPackVariantProvider(cardPackVariantProvider), _unitCardCohortConfig(unitCardCohortConfig) {}

    const ChestData& GetChest(const ChestData& controlChest) const;

  private:
    CardPackVariantProvider& _cardPackVariantProvider;
    const UnitCardCohortConfig& _unitCardCohortConfig;
};

// One stage attempt per iteration, by the run's completion patterns.
class StageCompletionSimulationModule final : public ISimulationModule {
  public:
    static constexpr float VICTORY_COMPLETION_RATE = 1;

    StageCompletionSimulationModule(const SimulationConfig& simulationConfig, StageSystem& stageSystem,
                                    EnergySystem& energySystem,
                                    SimulationRewardSystem& simulationRewardSystem,
                                    const StageRunRewardProvider& stageRunRewardProvider);
    void Iterate(SimulationSnapshot& simulationSnapshot) override;
    // The played seconds of one full stage: the wave duration times the selected stage's waves.
    double CalculateStageDuration() const;

  private:
    // False when the stage has no pattern to play it by.
    bool CalculateResult();
    void CalculateDuration(SimulationSnapshot& simulationSnapshot) const;
    void CollectReward();
    void SetupSnapshot(SimulationSnapshot& simulationSnapshot) const;
    void NotifyStageSystem();

    const SimulationConfig& _simulationConfig;
    StageSystem& _stageSystem;
    EnergySystem& _energySystem;
    SimulationRewardSystem& _simulationRewardSystem;
    const StageRunRewardProvider& _stageRunRewardProvider;
    float _completionPercent = 1;
    bool _isVictory = true;
};

// Claims the unlocked chests of every normal stage reached.
class StageCompletionChestSimulationModule final : public ISimulationModule {
  public:
    StageCompletionChestSimulationModule(StageChestSystem& stageChestSystem,
                                         SimulationRewardSystem& simulationRewardSystem)
        : _stageChestSystem(stageChestSystem), _simulationRewardSystem(simulationRewardSystem) {}
    void Iterate(SimulationSnapshot& simulationSnapshot) override;

  private:
    StageChestSystem& _stageChestSystem;
    SimulationRewardSystem& _simulationRewardSystem;
};

// Claims every finished quest of the chain; quests about logins, videos and enemies count as done.
class MetaQuestSimulationModule final : public ISimulationModule {
  public:
    MetaQuestSimulationModule(MetaQuestSystem& metaQuestSystem,
                              SimulationRewardSystem& simulationRewardSystem)
        : _metaQuestSystem(metaQuestSystem), _simulationRewardSystem(simulationRewardSystem) {}
    void Iterate(SimulationSnapshot& simulationSnapshot) override;

  private:
    MetaQuestSystem& _metaQuestSystem;
    SimulationRewardSystem& _simulationRewardSystem;
};

// Spends every key held on the configured chests, chest by chest.
class OpenChestSimulationModule : public ISimulationModule {
  public:
    struct Services {
        ChestSystem& chestSystem;
        InventorySystem& inventorySystem;
        UnitCardSystem& unitCardSystem;
        const UnitCardConfig& unitCardConfig;
        const FeatureUnlockConfig& featureUnlockConfig;
        SimulationModuleAvailableSystem& available;
        SimulationRewardSystem& rewards;
        SimulationChestVariantResolver& variants;
    };

    OpenChestSimulationModule(const SimulationConfig& simulationConfig, ChestSystem& chestSystem,
                              InventorySystem& inventorySystem, UnitCardSystem& unitCardSystem,
                              const UnitCardConfig& unitCardConfig,
                              const FeatureUnlockConfig& featureUnlockConfig,
                              SimulationModuleAvailableSystem& simulationModuleAvailableSystem,
                              SimulationRewardSystem& simulationRewardSystem,
                              SimulationChestVariantResolver& simulationChestVariantResolver);
    void Iterate(SimulationSnapshot& simulationSnapshot) override;
    void ChestCheck(SimulationSnapshot& simulationSnapshot, const ChestData& chestData);

  protected:
    OpenChestSimulationModule(std::vector<const ChestData*> chests, bool useSecondaryPrice,
                              Services services);

  private:
    void SpendItem(SimulationSnapshot& simulationSnapshot, const PriceData& price);
    void ClaimUnitCardUnlockReward(UnitCardItem& card);

    std::vector<const ChestData*> _chests;
    bool _useSecondaryPrice = false;
    Services _services;
};

// The same with a list of its own, each chest paid with its secondary price.
class OpenEpicChestSimulationModule final : public OpenChestSimulationModule {
  public:
    OpenEpicChestSimulationModule(std::vector<const ChestData*> chests, Services services)
        : OpenChestSimulationModule(std::move(chests), true, services) {}
};

class PlayerUpgradeSimulationModule final : public ISimulationModule {
  public:
    PlayerUpgradeSimulationModule(PlayerUpgradesSystem& playerUpgradesSystem,
                                  const FeatureUnlockConfig& featureUnlockConfig,
                                  SimulationModuleAvailableSystem& simulationModuleAvailableSystem)
        : _playerUpgradesSystem(playerUpgradesSystem),
          _featureUnlockConfig(featureUnlockConfig),
          _simulationModuleAvailableSystem(simulationModuleAvailableSystem) {}
    void Iterate(SimulationSnapshot& simulationSnapshot) override;

  private:
    void UpdatePlayerUpgrades(SimulationSnapshot& simulationSnapshot);
    void UpdatePlayerUpgradeInfo(SimulationSnapshot& simulationSnapshot) const;

    PlayerUpgradesSystem& _playerUpgradesSystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
    SimulationModuleAvailableSystem& _simulationModuleAvailableSystem;
};

class PlayerStatsSimulationModule final : public ISimulationModule {
  public:
    explicit PlayerStatsSimulationModule(const PlayerStaticStatsRepository& playerStaticStatsRepository)
        : _playerStaticStatsRepository(playerStaticStatsRepository) {}
    void Iterate(SimulationSnapshot& simulationSnapshot) override;

  private:
    const PlayerStaticStatsRepository& _playerStaticStatsRepository;
};

class SimulationUnitStatsModule final : public ISimulationModule {
  public:
    void Iterate(SimulationSnapshot&) override {}
};

// Fields the three strongest heroes and records their multipliers by source and the player's power.
class SimulationHeroStatsModule final : public ISimulationModule {
  public:
    static constexpr int TOP_HERO_COUNT = 3;

    SimulationHeroStatsModule(HeroSystem& heroSystem, const UnitCardStatSource& unitCardStats,
                              const PlayerStatConfig& playerStatConfig, PlayerPowerSystem& playerPowerSystem,
                              const IStatUpgradeTrack& playerUpgrades,
                              TalentCollectionSystem& talentCollectionSystem,
                              const HeroModifierResolver& heroModifierResolver);
    void Iterate(SimulationSnapshot& simulationSnapshot) override;
    std::vector<HeroItem*> GetStrongestHeroes(int count) const;

  private:
    void CollectMultipliersBySource(const std::vector<HeroItem*>& strongest,
                                    SimulationSnapshot& simulationSnapshot) const;

    HeroSystem& _heroSystem;
    const UnitCardStatSource& _unitCardStats;
    const PlayerStatConfig& _playerStatConfig;
    PlayerPowerSystem& _playerPowerSystem;
    const IStatUpgradeTrack& _playerUpgrades;
    TalentCollectionSystem& _talentCollectionSystem;
    const HeroModifierResolver& _heroModifierResolver;
};

// Merges three equal items while it can, equips the rarest item of each slot and records the equipped.
class EquipmentCheckSimulationModule final : public ISimulationModule {
  public:
    EquipmentCheckSimulationModule(EquipmentSystem& equipmentSystem,
                                   const FeatureUnlockConfig& featureUnlockConfig,
                                   EquipmentMergeSystem& equipmentMergeSystem,
                                   SimulationModuleAvailableSystem& simulationModuleAvailableSystem)
        : _equipmentSystem(equipmentSystem),
          _featureUnlockConfig(featureUnlockConfig),
          _equipmentMergeSystem(equipmentMergeSystem),
          _simulationModuleAvailableSystem(simulationModuleAvailableSystem) {}
    void Iterate(SimulationSnapshot& simulationSnapshot) override;

  private:
    void CheckInventoryForMerge();
    void CheckInventoryForEquip();
    void GetEquipmentItemSnapshots(SimulationSnapshot& simulationSnapshot) const;

    EquipmentSystem& _equipmentSystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
    EquipmentMergeSystem& _equipmentMergeSystem;
    SimulationModuleAvailableSystem& _simulationModuleAvailableSystem;
};

// At most one level per equipped item per iteration. It asks only whether the inventory is unlocked, and
// leaves the inventory's menu tutorial alone.
class EquipmentUpgradeSimulationModule final : public ISimulationModule {
  public:
    EquipmentUpgradeSimulationModule(EquipmentSystem& equipmentSystem,
                                     const FeatureUnlockSystem& featureUnlockSystem,
                                     const FeatureUnlockConfig& featureUnlockConfig)
        : _equipmentSystem(equipmentSystem),
          _featureUnlockSystem(featureUnlockSystem),
          _featureUnlockConfig(featureUnlockConfig) {}
    void Iterate(SimulationSnapshot& simulationSnapshot) override;

  private:
    EquipmentSystem& _equipmentSystem;
    const FeatureUnlockSystem& _featureUnlockSystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
};

// Completes every streak quest on its day, with its own cycle state.
class DailyStreakQuestSimulationModule final : public ISimulationModule {
  public:
    DailyStreakQuestSimulationModule(const DailyStreakQuestConfig& config,
                                     SimulationRewardSystem& simulationRewardSystem,
                                     const FeatureUnlockConfig& featureUnlockConfig,
                                     SimulationModuleAvailableSystem& simulationModuleAvailableSystem)
        : _config(config),
          _simulationRewardSystem(simulationRewardSystem),
          _featureUnlockConfig(featureUnlockConfig),
          _simulationModuleAvailableSystem(simulationModuleAvailableSystem) {}
    void Iterate(SimulationSnapshot& simulationSnapshot) override;
    int CurrentWeekIndex() const;

  private:
    void ResetCycle();
    void ClaimQuestsForDay(int day);
    void TryClaimMilestones();

    const DailyStreakQuestConfig& _config;
    SimulationRewardSystem& _simulationRewardSystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
    SimulationModuleAvailableSystem& _simulationModuleAvailableSystem;
    std::set<std::string> _claimedQuestGuids;
    std::set<int> _claimedMilestoneIndices;
    bool _isStarted = false;
    int _eventStartDay = 0;
    int _lastClaimedEventDayIndex = -1;
    int _totalPoints = 0;
    int _cycleIndex = 0;
};

// One claim of the daily rewards track per simulated day, in the day's first available iteration, whatever
// the track's own cooldown.
class DailyRewardsSimulationModule final : public ISimulationModule {
  public:
    DailyRewardsSimulationModule(DailyRewardsSystem& dailyRewardsSystem,
                                 SimulationRewardSystem& simulationRewardSystem,
                                 const FeatureUnlockConfig& featureUnlockConfig,
                                 SimulationModuleAvailableSystem& simulationModuleAvailableSystem)
        : _dailyRewardsSystem(dailyRewardsSystem),
          _simulationRewardSystem(simulationRewardSystem),
          _featureUnlockConfig(featureUnlockConfig),
          _simulationModuleAvailableSystem(simulationModuleAvailableSystem) {}
    void Iterate(SimulationSnapshot& simulationSnapshot) override;

  private:
    DailyRewardsSystem& _dailyRewardsSystem;
    SimulationRewardSystem& _simulationRewardSystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
    SimulationModuleAvailableSystem& _simulationModuleAvailableSystem;
    int _previousDay = -1;
};

// Claims what the patrol has gathered, every iteration: only a step that alone brings the patrol's
// no-reward time (in practice a night) yields anything, since every claim restarts the patrol.
class PatrolRewardsSimulationModule final : public ISimulationModule {
  public:
    PatrolRewardsSimulationModule(PatrolRewardsSystem& patrolRewardsSystem,
                                  const FeatureUnlockConfig& featureUnlockConfig,
                                  SimulationRewardSystem& simulationRewardSystem,
                                  SimulationModuleAvailableSystem& simulationModuleAvailableSystem)
        : _patrolRewardsSystem(patrolRewardsSystem),
          _featureUnlockConfig(featureUnlockConfig),
          _simulationRewardSystem(simulationRewardSystem),
          _simulationModuleAvailableSystem(simulationModuleAvailableSystem) {}
    void Iterate(SimulationSnapshot& simulationSnapshot) override;

  private:
    PatrolRewardsSystem& _patrolRewardsSystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
    SimulationRewardSystem& _simulationRewardSystem;
    SimulationModuleAvailableSystem& _simulationModuleAvailableSystem;
};

// Quick patrols paid with energy, within the uses each cooldown allows (none while the player holds the
// unlimited item): one an iteration, or as many as energy and free uses allow.
class QuickPatrolSimulationModule final : public ISimulationModule {
  public:
    static constexpr const char* TRANSACTION_NAME = "spend_quick_patrol";
    static constexpr const char* PLACEMENT = "quick_patrol";

    QuickPatrolSimulationModule(bool useMaximumQuickPatrols, const PatrolRewardsConfig& patrolRewardsConfig,
                                StageSystem& stageSystem, EnergySystem& energySystem,
                                InventorySystem& inventorySystem,
                                const FeatureUnlockConfig& featureUnlockConfig,
                                SimulationModuleAvailableSystem& simulationModuleAvailableSystem,
                                SimulationRewardSystem& simulationRewardSystem,
                                const PatrolRewardCohortAdjuster& patrolRewardCohortAdjuster);
    void Iterate(SimulationSnapshot& simulationSnapshot) override;

    bool HasEnoughEnergy() const;
    bool IsUnlimited() const;
    // Takes the first use whose cooldown has ended; always true while unlimited.
    bool TryOccupySlot();
    void SpendEnergy();
    void ClaimRewards();

  private:
    bool _useMaximumQuickPatrols;
    const PatrolRewardsConfig& _patrolRewardsConfig;
    StageSystem& _stageSystem;
    EnergySystem& _energySystem;
    InventorySystem& _inventorySystem;
    const FeatureUnlockConfig& _featureUnlockConfig;
    SimulationModuleAvailableSystem& _simulationModuleAvailableSystem;
    SimulationRewardSystem& _simulationRewardSystem;
    const PatrolRewardCohortAdjuster& _patrolRewardCohortAdjuster;
    std::vector<DateTime> _slotCooldownEndTimes;
};

#define QUORVANE_SIMULATION_HOLDER(Holder, Module)                                             \
    class Holder final : public BaseSimulationModuleHolder {                                   \
      public:                                                                                  \
        std::unique_ptr<ISimulationModule> GetModule(di::Container& container) const override; \
        BOOST_DESCRIBE_CLASS(Holder, (BaseSimulationModuleHolder), (), (), ())                 \
    };

QUORVANE_SIMULATION_HOLDER(StageCompletionChestSimulationModuleHolder, StageCompletionChestSimulationModule)
QUORVANE_SIMULATION_HOLDER(MetaQuestSimulationModuleHolder, MetaQuestSimulationModule)
QUORVANE_SIMULATION_HOLDER(OpenChestSimulationModuleHolder, OpenChestSimulationModule)
QUORVANE_SIMULATION_HOLDER(PlayerUpgradeSimulationModuleHolder, PlayerUpgradeSimulationModule)
QUORVANE_SIMULATION_HOLDER(PlayerStatsSimulationModuleHolder, PlayerStatsSimulationModule)
QUORVANE_SIMULATION_HOLDER(SimulationUnitStatsModuleHolder, SimulationUnitStatsModule)
QUORVANE_SIMULATION_HOLDER(SimulationHeroStatsModuleHolder, SimulationHeroStatsModule)
QUORVANE_SIMULATION_HOLDER(EquipmentCheckSimulationModuleHolder, EquipmentCheckSimulationModule)
QUORVANE_SIMULATION_HOLDER(EquipmentUpgradeSimulationModuleHolder, EquipmentUpgradeSimulationModule)
QUORVANE_SIMULATION_HOLDER(DailyStreakQuestSimulationModuleHolder, DailyStreakQuestSimulationModule)
QUORVANE_SIMULATION_HOLDER(DailyRewardsSimulationModuleHolder, DailyRewardsSimulationModule)
QUORVANE_SIMULATION_HOLDER(PatrolRewardsSimulationModuleHolder, PatrolRewardsSimulationModule)

#undef QUORVANE_SIMULATION_HOLDER

class StageCompletionSimulationModuleHolder final : public BaseSimulationModuleHolder {
  public:
    std::unique_ptr<ISimulationModule> GetModule(di::Container& container) const override;
    bool PlaysStages() const override { return true; }
    BOOST_DESCRIBE_CLASS(StageCompletionSimulationModuleHolder, (BaseSimulationModuleHolder), (), (), ())
};

// Quick patrols; with `_useMaximumQuickPatrols`, as many an iteration as energy and free uses allow.
class QuickPatrolSimulationModuleHolder final : public BaseSimulationModuleHolder {
  public:
    std::unique_ptr<ISimulationModule> GetModule(di::Container& container) const override;

    bool _useMaximumQuickPatrols = false;
    BOOST_DESCRIBE_CLASS(QuickPatrolSimulationModuleHolder, (BaseSimulationModuleHolder),
                         (_useMaximumQuickPatrols), (), ())
};

// Opens its own chests, paid with each chest's secondary price.
class OpenEpicChestSimulationModuleHolder final : public BaseSimulationModuleHolder {
  public:
    std::unique_ptr<ISimulationModule> GetModule(di::Container& container) const override;

    std::vector<Ref<ChestData>> _chests;
    BOOST_DESCRIBE_CLASS(OpenEpicChestSimulationModuleHolder, (BaseSimulationModuleHolder), (_chests), (), ())
};

}  // namespace quorvane
