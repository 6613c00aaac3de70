#pragma once
// The chest tiers of every stage in both modes and their claim states. A tier unlocks once the stage was
// won with at least its share of the castle's health left; the unlocked tiers of a stage are claimed
// together through the grant path. A stage's tiers are built when first asked for or loaded, so looped
// stages get tiers of their own per stage index, and only built stages are saved.
//
// Players of card-pack cohort A see the cohort's rewards and looks in place of the authored ones.

#include "defs/items/purchase_data.h"
#include "defs/items/reward.h"
#include "defs/stages/stage_chest_data.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "meta/stages/stage_chest_item.h"
#include "meta/stages/stage_mode.h"

#include <map>
#include <memory>
#include <vector>

namespace quorvane {

class RewardSystem;
class StageSystem;

// What the chests need of the card-pack cohorts: whether the player is in cohort A, and that cohort's
// replacements of a tier's rewards and look.
class StageChestCohort {
  public:
    virtual ~StageChestCohort() = default;
    virtual bool IsCohortA() const = 0;
    virtual Rewards GetStageChestRewards(const StageChestData& data, StageModeType mode, int stageIndex,
                                         int tierIndex) const = 0;
    virtual StageChestType GetStageChestType(const StageChestData& data, int stageIndex) const = 0;
};

using StageChestItems = std::vector<std::unique_ptr<StageChestItem>>;
// Saved per mode: stage index to the states of its tiers, in tier order.
using StageChestStates = OrderedMap<int, std::vector<StageChestState>>;

class StageChestSystem {
  public:
    StageChestSystem(StageSystem& stageSystem, RewardSystem& rewardSystem, const StageChestCohort& cohort);
    StageChestSystem(const StageChestSystem&) = delete;
    StageChestSystem& operator=(const StageChestSystem&) = delete;

    // From the game record, after the stages loaded theirs; rebuilds every tier and raises nothing.
    void LoadData(const StageChestStates& chestStatesPerStage,
                  const StageChestStates& hardChestStatesPerStage);
    // Listens to the stages' finished runs; after the stages started.
    void Initialize();

    // Built on first request.
    const StageChestItems& GetChestsByStageIndex(StageModeType mode, int stageIndex);
    // Claims every UNLOCKED tier of the stage; the grant path is called even when none was.
    Rewards ClaimAllRewards(StageModeType mode, int stageIndex, RewardDisplayMode displayMode);
    Rewards GetChestRewards(const StageChestItem& item) const;
    StageChestType GetChestType(const StageChestItem& item) const;

    StageChestStates GetAllChestStates(StageModeType mode) const;
    // The number of stages whose chests can be shown.
    int GetUnlockedStageCount(StageModeType mode) const;
    bool HasUnclaimedReward(StageModeType mode) const;
    bool HasAnyUnclaimedReward() const { return _hasAnyUnclaimedReward; }

    // After a stage's tiers were evaluated after a win, and after every claim.
    Event<> OnChestStateChanged;

  private:
    StageChestItems& GetOrCreateChestItems(StageModeType mode, int stageIndex);
    StageChestState GetState(const StageChestItem& item, int stageIndex, StageModeType mode) const;
    void RefreshStatesForStage(StageModeType mode, StageChestItems& items, int stageIndex);
    void LoadModeData(StageModeType mode, const StageChestStates& saved);
    void OnStageCompleted(float completionRate);
    void RefreshHasAnyUnclaimedReward();
    int LastShownStageIndex(StageModeType mode) const;

    StageSystem& _stageSystem;
    RewardSystem& _rewardSystem;
    const StageChestCohort& _cohort;
    // Walked to save and to look for unclaimed tiers, so ordered by stage index.
    std::map<StageModeType, std::map<int, StageChestItems>> _chestItemsByMode;
    bool _hasAnyUnclaimedReward = false;
    Connection _stageFinished;
};

}  // namespace quorvane
