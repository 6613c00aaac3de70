/*
 * Milestones are built from the config in two owning lists, one for tiers and one for the pass's
 * own ratings, and shown through a third, sorted list of plain pointers. LoadData comes first,
 * then Initialize, which starts listening to the arena's rating. Each rating change may raise the
 * highest rating and recomputes the state of every unclaimed milestone. Saved states are matched
 * by position in the owning lists, never in the sorted one.
 */
#include "meta/arena/arena_pass_system.h"

#include "core/saves/saved_values.h"
#include "defs/arena/arena_config.h"
#include "meta/arena/arena_system.h"
#include "meta/economy/reward_system.h"

#include <algorithm>

namespace quorvane {

int ArenaPassMilestone::RequiredRating() const {
    return _source.RequiredRating();
}

Rewards ArenaPassMilestone::FreeRewards() const {
    return _source.FreeRewards();
}

Rewards ArenaPassMilestone::PaidRewards() const {
    return _source.PaidRewards();
}

bool ArenaPassMilestone::HasFreeRewards() const {
    return !_source.FreeRewards().empty();
}

ArenaPassSystem::ArenaPassSystem(ArenaSystem& arenaSystem, const ArenaConfig& arenaConfig,
                                 RewardSystem& rewardSystem)
    : _arenaSystem(arenaSystem), _arenaConfig(arenaConfig), _rewardSystem(rewardSystem) {}

// Replaces every milestone object, so pointers and references taken from Milestones() before the
// call dangle afterwards.
void ArenaPassSystem::BuildMilestones() {
    _ratingMilestones.clear();
    _tierMilestones.clear();
    _milestones.clear();
    for (const ArenaPassMilestoneData& data : _arenaConfig.PassMilestones())
        _ratingMilestones.push_back(std::make_unique<ArenaPassMilestone>(data, nullptr));
    for (const Ref<ArenaTierData>& tier : _arenaConfig.Tiers())
        if (tier)
            _tierMilestones.push_back(std::make_unique<ArenaPassMilestone>(*tier, tier.Get()));
    // Tiers go in first and the sort is stable, which is what puts a tier ahead of a pass
    // milestone at an equal rating.
    for (const auto& milestone : _tierMilestones)
        _milestones.push_back(milestone.get());
    for (const auto& milestone : _ratingMilestones)
        _milestones.push_back(milestone.get());
    std::stable_sort(_milestones.begin(), _milestones.end(),
                     [](const ArenaPassMilestone* a, const ArenaPassMilestone* b) {
                         return a->RequiredRating() < b->RequiredRating();
                     });
}

void ArenaPassSystem::LoadData(int highestRating, const std::vector<StageChestState>& ratingStates,
                               const std::vector<StageChestState>& tierStates) {
    _highestRating = SavedAtLeast("The highest arena rating", highestRating, 0);
    BuildMilestones();
    // Milestones beyond the saved list keep the LOCKED they were built with until Initialize
    // checks them against the highest rating.
    for (std::size_t i = 0; i < std::min(_ratingMilestones.size(), ratingStates.size()); ++i)
        _ratingMilestones[i]->FreeState = ratingStates[i];
    for (std::size_t i = 0; i < std::min(_tierMilestones.size(), tierStates.size()); ++i)
        _tierMilestones[i]->FreeState = tierStates[i];
    RecomputeClaimable();
}

void ArenaPassSystem::Initialize() {
    _ratingChanged = _arenaSystem.OnRatingChanged.Connect([this] {
        // Entering a match lowers the rating, so the maximum is kept: after 1000 falls to 980 the
        // highest stays 1000.
        _highestRating = std::max(_highestRating, _arenaSystem.Rating());
        RefreshMilestoneStates();
    });
    // Only needed when LoadData has not run; building again would lose the loaded states.
    if (_milestones.empty())
        BuildMilestones();
    RefreshMilestoneStates();
}

void ArenaPassSystem::RefreshMilestoneStates() {
    for (ArenaPassMilestone* milestone : _milestones) {
        if (milestone->FreeState == StageChestState::CLAIMED)
            continue;
        // A milestone without free rewards stays LOCKED at any rating, so it never counts as
        // claimable.
        milestone->FreeState = milestone->HasFreeRewards() && _highestRating >= milestone->RequiredRating()
                                   ? StageChestState::UNLOCKED
                                   : StageChestState::LOCKED;
    }
    RecomputeClaimable();
    OnStateChanged();
}

// The flag is a cached answer, so it has to be recomputed after each change to a FreeState and
// before OnStateChanged, whose listeners may read it.
void ArenaPassSystem::RecomputeClaimable() {
    _hasAnyClaimableReward = std::any_of(_milestones.begin(), _milestones.end(), [](const auto* milestone) {
        return milestone->FreeState == StageChestState::UNLOCKED;
    });
}

Rewards ArenaPassSystem::ClaimFreeReward(ArenaPassMilestone& milestone) {
    if (milestone.FreeState != StageChestState::UNLOCKED)
        return {};
    // Marked before the grant, so a second claim made while the rewards are being given out finds
    // nothing to take.
    milestone.FreeState = StageChestState::CLAIMED;
    Rewards granted = _rewardSystem.ClaimReward(milestone.FreeRewards(), RewardDisplayMode::OVERLAY);
    RecomputeClaimable();
    OnStateChanged();
    return granted;
}

// In the order of the config's list, as LoadData expects it back.
std::vector<StageChestState> ArenaPassSystem::GetRatingStates() const {
    std::vector<StageChestState> states;
    for (const auto& milestone : _ratingMilestones)
        states.push_back(milestone->FreeState);
    return states;
}

std::vector<StageChestState> ArenaPassSystem::GetTierStates() const {
    std::vector<StageChestState> states;
    for (const auto& milestone : _tierMilestones)
        states.push_back(milestone->FreeState);
    return states;
}

void ArenaPassSystem::ResetProgress() {
    _highestRating = _arenaSystem.Rating();
    // RefreshMilestoneStates skips claimed milestones, so they are locked first. It then unlocks
    // at once those the current rating still reaches: at 1200, one at 1000 can be claimed again
    // and one at 1500 waits.
    for (ArenaPassMilestone* milestone : _milestones)
        milestone->FreeState = StageChestState::LOCKED;
    RefreshMilestoneStates();
}

}  // namespace quorvane
