/*
 * Turns stored stage bests into chest tier states and unlocked tiers into rewards. LoadData fills
 * both modes from saved states, or from the stage bests where a stage has no saved entry. After
 * Initialize, each finished run reported by the stage system leads to a new look at that stage's
 * tiers if it was won. Claiming marks tiers, passes their rewards on in one grant and returns the
 * result. Wins, claims and loads all end by refreshing one cached flag, which must follow the
 * state changes it summarizes.
 */
#include "meta/stages/stage_chest_system.h"

#include "defs/stages/stage_data.h"
#include "meta/economy/reward_system.h"
#include "meta/stages/stage_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

constexpr StageModeType kModes[] = {StageModeType::NORMAL, StageModeType::HARD};

// A win reports exactly 1, but the rate is a float; anything else is a defeat or a surrender.
bool IsWin(float rate) {
    // For rates near 1 the tolerance is about 0.000001, so 0.9999995 is a win and 0.99999 is not.
    // A NaN rate fails the comparison and counts as no win.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(rate), 1.0f),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(1.0f - rate) < tolerance;
}

}  // namespace

StageChestSystem::StageChestSystem(StageSystem& stageSystem, RewardSystem& rewardSystem,
                                   const StageChestCohort& cohort)
    : _stageSystem(stageSystem), _rewardSystem(rewardSystem), _cohort(cohort) {
    // Indexing creates an empty entry for both modes, so the later at(mode) lookups, some of them
    // in const methods, find one even before a load.
    for (StageModeType mode : kModes)
        _chestItemsByMode[mode];
}

void StageChestSystem::LoadData(const StageChestStates& chestStatesPerStage,
                                const StageChestStates& hardChestStatesPerStage) {
    // Tiers built before a load (of a cleared profile, say) keep nothing of it.
    for (auto& [mode, stages] : _chestItemsByMode)
        stages.clear();
    LoadModeData(StageModeType::NORMAL, chestStatesPerStage);
    LoadModeData(StageModeType::HARD, hardChestStatesPerStage);
    RefreshHasAnyUnclaimedReward();
}

void StageChestSystem::Initialize() {
    _stageFinished = _stageSystem.OnStageFinished.Connect([this](float rate) { OnStageCompleted(rate); });
}

int StageChestSystem::LastShownStageIndex(StageModeType mode) const {
    // The record loads before the stages work out their bounds, so the bound is taken from the lists here.
    const int maxIndex = _stageSystem.HasLoopedStagesForMode(mode)
                             ? StageMode::Unbounded
                             : static_cast<int>(_stageSystem.GetStages(mode).size()) - 1;
    // A cleared mode of 10 authored stages without loops has LastAvailableIndex 10 and maxIndex 9,
    // which gives 9. With an empty list the result is -1 and the load loop builds nothing.
    return std::min(_stageSystem.GetModeData(mode).LastAvailableIndex, maxIndex);
}

void StageChestSystem::LoadModeData(StageModeType mode, const StageChestStates& saved) {
    const int last = LastShownStageIndex(mode);
    for (int stage = 0; stage <= last; ++stage) {
        // The lists were cleared just before, so these items are new and their state events have
        // no listeners yet.
        StageChestItems& items = GetOrCreateChestItems(mode, stage);
        const auto found = saved.find(stage);
        if (found == saved.end()) {
            // Without a saved entry the states follow from the stored bests, so the stages must be
            // loaded first. A stage that has an entry is taken as saved and not evaluated again
            // until it is next won.
            RefreshStatesForStage(mode, items, stage);
            continue;
        }
        // Saved states past the tiers are dropped; tiers added since the save stay LOCKED.
        const std::size_t count = std::min(items.size(), found->second.size());
        for (std::size_t tier = 0; tier < count; ++tier)
            items[tier]->SetChestState(found->second[tier]);
    }
}

StageChestItems& StageChestSystem::GetOrCreateChestItems(StageModeType mode, int stageIndex) {
    // Inserting into a std::map leaves references to other entries valid, so a returned list
    // survives the building of further stages. Clearing the maps in LoadData ends it.
    std::map<int, StageChestItems>& stages = _chestItemsByMode.at(mode);
    const auto found = stages.find(stageIndex);
    if (found != stages.end())
        return found->second;
    StageChestItems items;
    const std::vector<StageChestData>& tiers = _stageSystem.GetStageData(mode, stageIndex).StageChests();
    // Each item keeps a pointer to its authored tier, so the stage data must outlive the items.
    // The vector position becomes the tier index, which the saved states rely on as well.
    for (std::size_t tier = 0; tier < tiers.size(); ++tier)
        items.push_back(
            std::make_unique<StageChestItem>(mode, stageIndex, static_cast<int>(tier), tiers[tier]));
    return stages.emplace(stageIndex, std::move(items)).first->second;
}

const StageChestItems& StageChestSystem::GetChestsByStageIndex(StageModeType mode, int stageIndex) {
    return GetOrCreateChestItems(mode, stageIndex);
}

StageChestState StageChestSystem::GetState(const StageChestItem& item, int stageIndex,
                                           StageModeType mode) const {
    // Checked first because a claim is final: otherwise the next win of the same stage would make
    // the tier claimable again.
    if (item.ChestState() == StageChestState::CLAIMED)
        return StageChestState::CLAIMED;
    const StageValueMap& best = _stageSystem.GetModeData(mode).BestRemainingHPPerStage;
    const auto found = best.find(stageIndex);
    // The bound is inclusive and both sides are compared as they are. With a stored best of 0.6, a
    // tier asking for 0.5 unlocks and one asking for 0.75 stays locked. A stage with no stored
    // best unlocks nothing.
    if (found != best.end() && found->second >= item.StageChestData().CastleHPPercent())
        return StageChestState::UNLOCKED;
    return StageChestState::LOCKED;
}

// Evaluating again does not lock an unlocked tier after a weaker win, since the comparison uses
// the stored best, which StageFinished only ever raises.
void StageChestSystem::RefreshStatesForStage(StageModeType mode, StageChestItems& items, int stageIndex) {
    for (const auto& item : items)
        item->SetChestState(GetState(*item, stageIndex, mode));
}

void StageChestSystem::OnStageCompleted(float completionRate) {
    if (!IsWin(completionRate))
        return;
    // The stage's new best is stored by now, and the next stage is not unlocked yet.
    const StageModeType mode = _stageSystem.CurrentModeType();
    // The selection still names the stage just won: StageSystem moves it on only after the
    // OnStageFinished listeners have returned.
    const int stage = _stageSystem.SelectedStageIndex();
    RefreshStatesForStage(mode, GetOrCreateChestItems(mode, stage), stage);
    RefreshHasAnyUnclaimedReward();
    OnChestStateChanged();
}

Rewards StageChestSystem::ClaimAllRewards(StageModeType mode, int stageIndex, RewardDisplayMode displayMode) {
    Rewards rewards;
    for (const auto& item : GetOrCreateChestItems(mode, stageIndex)) {
        if (item->ChestState() != StageChestState::UNLOCKED)
            continue;
        // Marked before the grant, so code that runs during the grant finds the tier CLAIMED and
        // cannot collect it twice. The item's own event therefore fires before the reward is
        // given.
        item->SetChestState(StageChestState::CLAIMED);
        const Rewards tier = GetChestRewards(*item);
        rewards.insert(rewards.end(), tier.begin(), tier.end());
    }
    // The tiers' rewards go out as one list in tier order, and the caller gets what the grant
    // returned, not the list passed in.
    Rewards granted =
        _rewardSystem.ClaimReward(rewards, displayMode, EconomyEvent{"claim_stage_chest", "stage_chest", {}});
    // Refreshed before the event, so that listeners reading HasAnyUnclaimedReward see the state
    // after the claim.
    RefreshHasAnyUnclaimedReward();
    OnChestStateChanged();
    return granted;
}

Rewards StageChestSystem::GetChestRewards(const StageChestItem& item) const {
    if (_cohort.IsCohortA())
        return _cohort.GetStageChestRewards(item.StageChestData(), item.ModeType(), item.StageIndex(),
                                            item.TierIndex());
    return item.StageChestData().Rewards();
}

StageChestType StageChestSystem::GetChestType(const StageChestItem& item) const {
    if (_cohort.IsCohortA())
        return _cohort.GetStageChestType(item.StageChestData(), item.StageIndex());
    return item.ChestType();
}

StageChestStates StageChestSystem::GetAllChestStates(StageModeType mode) const {
    StageChestStates states;
    for (const auto& [stage, items] : _chestItemsByMode.at(mode)) {
        // Indexing adds the stage even if it has no tiers. Such an empty entry is still found at
        // the next load, so tiers added to that stage later start LOCKED instead of being
        // evaluated.
        std::vector<StageChestState>& tiers = states[stage];
        for (const auto& item : items)
            tiers.push_back(item->ChestState());
    }
    return states;
}

int StageChestSystem::GetUnlockedStageCount(StageModeType mode) const {
    const StageMode& data = _stageSystem.GetModeData(mode);
    // The smaller index plus one gives a count: a new mode at index 0 has 1 stage, and a cleared
    // list of 10 has min(10, 9) + 1 = 10. With looped stages the upper bound is the largest int,
    // so LastAvailableIndex decides.
    return std::min(data.LastAvailableIndex, data.MaxAvailableIndex) + 1;
}

// Looks at built stages only, and builds none itself.
bool StageChestSystem::HasUnclaimedReward(StageModeType mode) const {
    for (const auto& [stage, items] : _chestItemsByMode.at(mode))
        for (const auto& item : items)
            if (item->ChestState() == StageChestState::UNLOCKED)
                return true;
    return false;
}

void StageChestSystem::RefreshHasAnyUnclaimedReward() {
    _hasAnyUnclaimedReward =
        HasUnclaimedReward(StageModeType::NORMAL) || HasUnclaimedReward(StageModeType::HARD);
}

}  // namespace quorvane
