#pragma once
// The rating pass: milestones at the required rating of every arena tier and at the pass's own ratings,
// each with free rewards to claim once the highest rating ever held reaches it, and paid rewards that are
// only shown. The highest rating never falls, so a milestone once reached waits until it is claimed.
//
// Saved in "PlayerData": ArenaHighestRating, then the claim states by position in the authored lists
// (ArenaChestStates for the pass's own milestones, ArenaPassTierStates for the tiers), so entries added at
// the end of either list keep the states of the others.

#include "defs/items/reward.h"
#include "defs/stages/stage_chest_data.h"

#include "engine/base/event.h"

#include <memory>
#include <vector>

namespace quorvane {

class ArenaConfig;
class ArenaSystem;
class ArenaTierData;
class IArenaPassMilestoneSource;
class RewardSystem;

class ArenaPassMilestone {
  public:
    ArenaPassMilestone(const IArenaPassMilestoneSource& source, const ArenaTierData* tier)
        : _source(source), _tier(tier) {}

    const IArenaPassMilestoneSource& Source() const { return _source; }
    // The tier whose milestone this is; null for a milestone of the pass's own.
    const ArenaTierData* Tier() const { return _tier; }
    int RequiredRating() const;
    Rewards FreeRewards() const;
    Rewards PaidRewards() const;
    bool HasFreeRewards() const;

    StageChestState FreeState = StageChestState::LOCKED;

  private:
    const IArenaPassMilestoneSource& _source;
    const ArenaTierData* _tier;
};

class ArenaPassSystem {
  public:
    ArenaPassSystem(ArenaSystem& arenaSystem, const ArenaConfig& arenaConfig, RewardSystem& rewardSystem);

    void LoadData(int highestRating, const std::vector<StageChestState>& ratingStates,
                  const std::vector<StageChestState>& tierStates);
    void Initialize();
    void Dispose() { _ratingChanged.Disconnect(); }

    // The granted rewards; none, and no change, unless the milestone is waiting to be claimed.
    Rewards ClaimFreeReward(ArenaPassMilestone& milestone);
    std::vector<StageChestState> GetRatingStates() const;
    std::vector<StageChestState> GetTierStates() const;
    // The current rating becomes the highest, and every milestone is to be reached again.
    void ResetProgress();

    // Tier milestones and the pass's own, by required rating, a tier's first at an equal rating.
    const std::vector<ArenaPassMilestone*>& Milestones() const { return _milestones; }
    int HighestRating() const { return _highestRating; }
    bool HasAnyClaimableReward() const { return _hasAnyClaimableReward; }

    Event<> OnStateChanged;

  private:
    void BuildMilestones();
    void RefreshMilestoneStates();
    void RecomputeClaimable();

    ArenaSystem& _arenaSystem;
    const ArenaConfig& _arenaConfig;
    RewardSystem& _rewardSystem;
    std::vector<std::unique_ptr<ArenaPassMilestone>> _ratingMilestones;
    std::vector<std::unique_ptr<ArenaPassMilestone>> _tierMilestones;
    std::vector<ArenaPassMilestone*> _milestones;
    int _highestRating = 1000;
    bool _hasAnyClaimableReward = false;
    Connection _ratingChanged;
};

}  // namespace quorvane
