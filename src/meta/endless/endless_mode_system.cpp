/*
 * Runs the endless event as a chain of cycles: each start clears the cycle's progress and sets a
 * countdown, and when that runs out the player's rank is settled and the next cycle starts. The
 * cycle's best wave is the shared input: it unlocks milestone chests, shapes each newly rolled day
 * of bots and decides the rank. Saved state must be in place before the event resumes, because
 * resuming either catches the board up to today or ends the cycle. Days are rolled in order, as
 * each roll grows from the state of the day before.
 */
#include "meta/endless/endless_mode_system.h"

#include "core/time/time_service.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/reward_system.h"
#include "meta/endless/endless_mode_save.h"

#include <algorithm>

namespace quorvane {

// The event is raised on a real change alone, so RefreshMilestoneStates can run over the whole
// list at any time without waking listeners for nothing.
void EndlessMilestoneItem::SetChestState(StageChestState state) {
    if (state == _chestState)
        return;
    _chestState = state;
    OnStateChanged();
}

EndlessModeSystem::EndlessModeSystem(const EndlessModeConfig& config, RewardSystem& rewards,
                                     CooldownSystem& cooldowns, const EndlessCohortRewards& cohort)
    : _config(config),
      _leaderboardProvider(config),
      _rewardSystem(rewards),
      _cooldownSystem(cooldowns),
      _cohort(cohort) {}

EndlessModeSystem::~EndlessModeSystem() {
    if (_isListening)
        _cooldownSystem.RemoveListener(Cooldown);
}

// The stored bot waves always fill the optional, even when the list is empty; HasBotWaves() treats
// an empty list like a missing one. The milestone items are cleared first because
// BuildMilestoneItems appends, and a second load would otherwise double them.
void EndlessModeSystem::LoadData(const EndlessModeSave& save) {
    _cycleStartDate = save.CycleStartDate;
    _cycleIndex = save.CycleIndex;
    _bestWaveInCycle = save.BestWaveInCycle;
    _bestWaveAllTime = save.BestWaveAllTime;
    _claimedMilestoneIndices = save.ClaimedMilestoneIndices;
    _pendingPlacementRank = save.PendingPlacementRank;
    _pendingPlacementWave = save.PendingPlacementWave;
    _pendingPlacementCycleIndex = save.PendingPlacementCycleIndex;
    _pendingPlacementRunAttempt = save.PendingPlacementRunAttempt;
    _runsStartedInCycle = save.RunsStartedInCycle;
    _leaderboardDayState = {save.LeaderboardBotWaves,       save.LeaderboardDayIndex,
                            save.LeaderboardTopWave,        save.LeaderboardBottomWave,
                            save.LeaderboardPlayerPosition, save.LeaderboardAnchorWave};
    _pendingPlacementDayState = {save.PendingPlacementBotWaves,       save.PendingPlacementDayIndex,
                                 save.PendingPlacementTopWave,        save.PendingPlacementBottomWave,
                                 save.PendingPlacementPlayerPosition, save.PendingPlacementAnchorWave};
    _milestoneItems.clear();
    BuildMilestoneItems();
    RefreshMilestoneStates();
}

void EndlessModeSystem::SaveData(EndlessModeSave& save) const {
    save.CycleStartDate = _cycleStartDate;
    save.CycleIndex = _cycleIndex;
    save.BestWaveInCycle = _bestWaveInCycle;
    save.BestWaveAllTime = _bestWaveAllTime;
    save.ClaimedMilestoneIndices = _claimedMilestoneIndices;
    // A board without bot waves is written as an empty list, since the save record has no
    // optional.
    save.LeaderboardBotWaves = _leaderboardDayState.BotWaves.value_or(std::vector<std::int32_t>{});
    save.PendingPlacementBotWaves = _pendingPlacementDayState.BotWaves.value_or(std::vector<std::int32_t>{});
    save.PendingPlacementRank = _pendingPlacementRank;
    save.PendingPlacementWave = _pendingPlacementWave;
    save.PendingPlacementCycleIndex = _pendingPlacementCycleIndex;
    save.PendingPlacementRunAttempt = _pendingPlacementRunAttempt;
    save.RunsStartedInCycle = _runsStartedInCycle;
    save.LeaderboardDayIndex = _leaderboardDayState.DayIndex;
    save.LeaderboardTopWave = _leaderboardDayState.TopWave;
    save.LeaderboardBottomWave = _leaderboardDayState.BottomWave;
    save.LeaderboardPlayerPosition = _leaderboardDayState.PlayerPosition;
    save.LeaderboardAnchorWave = _leaderboardDayState.AnchorWave;
    save.PendingPlacementDayIndex = _pendingPlacementDayState.DayIndex;
    save.PendingPlacementTopWave = _pendingPlacementDayState.TopWave;
    save.PendingPlacementBottomWave = _pendingPlacementDayState.BottomWave;
    save.PendingPlacementPlayerPosition = _pendingPlacementDayState.PlayerPosition;
    save.PendingPlacementAnchorWave = _pendingPlacementDayState.AnchorWave;
}

bool EndlessModeSystem::IsConfigured() const {
    return _config.DurationDays() > 0 && !_config.MilestoneChests().empty() &&
           !_config.BotSettings().DayBands().empty();
}

// The callback ignores a countdown's end until the feature is both unlocked and initialized. The
// resume comes last, when the listener and the milestone items are ready, because it may end a
// cycle and start another at once.
void EndlessModeSystem::Initialize() {
    if (!IsConfigured())
        return;
    _statusChanged = Cooldown.OnStatusChanged.Connect([this](bool isActive) {
        if (!isActive && _isUnlocked && _isInitialized)
            EndCycle();
    });
    _cooldownSystem.AddListener(Cooldown);
    _isListening = true;
    if (_milestoneItems.empty())
        BuildMilestoneItems();
    RefreshMilestoneStates();
    _isInitialized = true;
    ResumeUnlockedEvent();
}

// The unlock may arrive before or after Initialize. When it comes first and is not the first
// unlock, just the flag is set, and Initialize does the resuming.
void EndlessModeSystem::UnlockFeature(bool isFirstUnlock) {
    _isUnlocked = true;
    if (!IsConfigured())
        return;
    if (isFirstUnlock)
        StartCycle();
    else if (_isInitialized)
        ResumeUnlockedEvent();
}

void EndlessModeSystem::Tick() {
    Advance(TimeService::DeltaTime());
}

void EndlessModeSystem::Advance(float deltaTime) {
    if (!IsConfigured() || !_isUnlocked || !Cooldown.IsActive())
        return;
    _updateTimer += deltaTime;
    if (_updateTimer < UPDATE_RATE)
        return;
    // Time beyond the interval is dropped, which costs nothing: the refresh compares calendar days
    // and does not count ticks.
    _updateTimer = 0.0f;
    RefreshLeaderboardDay();
}

// Days change at local midnight, not every 24 hours: a cycle begun at 23:00 is on day 1 an hour
// later. With 7 days the result stays within 0 to 6, also when the clock is set back before the
// start.
int EndlessModeSystem::CurrentDayIndex() const {
    if (_cycleStartDate == DateTime::Never())
        return 0;
    const int days = (TimeService::Now().Date() - _cycleStartDate.Date()).Days();
    return std::clamp(days, 0, std::max(0, _config.DurationDays() - 1));
}

// The start day counts as a full day whatever the hour: a 7-day cycle begun on the 1st at 18:00
// ends at 00:00 on the 8th.
DateTime EndlessModeSystem::CycleEnd() const {
    return _cycleStartDate.Date().AddDays(_config.DurationDays());
}

void EndlessModeSystem::StartCycle() {
    if (!IsConfigured())
        return;
    // The very first cycle keeps index 0; later ones count up, which gives the bots new seeds.
    if (_cycleStartDate != DateTime::Never())
        ++_cycleIndex;
    _cycleStartDate = TimeService::Now();
    _bestWaveInCycle = 0;
    _runsStartedInCycle = 0;
    _claimedMilestoneIndices.clear();
    // The best wave is already 0 here, so the old cycle's result cannot shape the new bots. The
    // empty state has day -1, which makes the roll begin at day 0.
    _leaderboardDayState = EndlessLeaderboardDayState::Empty();
    RollLeaderboardTo(CurrentDayIndex());
    // The end is a local midnight; the countdown runs in real seconds, so a change of daylight saving
    // time inside the cycle moves neither its end nor the start of the next one.
    const double seconds = (TimeService::LocalToUtc(CycleEnd()) - TimeService::UtcNow()).TotalSeconds();
    _cooldownSystem.SetCooldown(COOLDOWN_GUID, std::max(1.0, seconds));
    RefreshMilestoneStates();
    OnEventStateChanged();
    OnBestWaveChanged();
    OnLeaderboardChanged();
}

// The placement has to be settled first, because StartCycle clears the best wave, the run count
// and the board it is worked out from.
void EndlessModeSystem::EndCycle() {
    ResolvePendingPlacement();
    StartCycle();
}

// A countdown that ran out while the game was closed is handled here. However long the absence,
// one cycle is settled and one new cycle starts from now.
void EndlessModeSystem::ResumeUnlockedEvent() {
    if (!_isUnlocked)
        return;
    if (Cooldown.IsActive())
        RefreshLeaderboardDay();
    else
        EndCycle();
}

// A cycle without a reached wave earns no placement. Otherwise the missing days are rolled up to
// the last one, so the rank is taken on the final board even if the player was away. A rank past
// the last rewarded one leaves an earlier waiting placement as it was; a rewarded rank replaces
// it.
void EndlessModeSystem::ResolvePendingPlacement() {
    if (_bestWaveInCycle <= 0)
        return;
    RollLeaderboardTo(_config.DurationDays() - 1);
    const int rank = _leaderboardProvider.GetPlayerRank(_cycleIndex, _leaderboardDayState, _bestWaveInCycle);
    if (rank > _config.MaxRewardedRank())
        return;
    _pendingPlacementRank = rank;
    _pendingPlacementWave = _bestWaveInCycle;
    _pendingPlacementCycleIndex = _cycleIndex;
    _pendingPlacementRunAttempt = std::max(1, _runsStartedInCycle);
    // The final board is copied because StartCycle empties the current one, and the pending
    // leaderboard is still shown afterwards.
    _pendingPlacementDayState = _leaderboardDayState;
    OnPendingPlacementChanged();
}

// Skipped days are rolled one by one: from day 2 to day 5 it rolls 3, 4 and 5, all with the
// present best wave. A target at or before the current day changes nothing.
void EndlessModeSystem::RollLeaderboardTo(int dayIndex) {
    for (int day = _leaderboardDayState.DayIndex + 1; day <= dayIndex; ++day)
        _leaderboardDayState =
            _leaderboardProvider.RollDayState(_cycleIndex, day, _leaderboardDayState, _bestWaveInCycle);
}

void EndlessModeSystem::RefreshLeaderboardDay() {
    if (!IsConfigured() || _cycleStartDate == DateTime::Never())
        return;
    const int today = CurrentDayIndex();
    // A clock set back, or a day forced ahead, keeps the rolled board until the date catches up.
    if (_leaderboardDayState.DayIndex >= today)
        return;
    RollLeaderboardTo(today);
    OnLeaderboardChanged();
}

void EndlessModeSystem::BuildMilestoneItems() {
    const auto& chests = _config.MilestoneChests();
    for (std::size_t i = 0; i < chests.size(); ++i)
        _milestoneItems.push_back(std::make_unique<EndlessMilestoneItem>(static_cast<int>(i), chests[i]));
}

// A claimed index wins over the wave, so a chest stays CLAIMED even if the best wave is later
// lowered. Reaching exactly the required wave unlocks it.
void EndlessModeSystem::RefreshMilestoneStates() {
    _hasAnyUnclaimedMilestone = false;
    for (const auto& item : _milestoneItems) {
        const bool claimed = std::find(_claimedMilestoneIndices.begin(), _claimedMilestoneIndices.end(),
                                       item->MilestoneIndex) != _claimedMilestoneIndices.end();
        item->SetChestState(claimed                                                ? StageChestState::CLAIMED
                            : _bestWaveInCycle >= item->MilestoneData.requiredWave ? StageChestState::UNLOCKED
                                                                                   : StageChestState::LOCKED);
        _hasAnyUnclaimedMilestone |= item->ChestState() == StageChestState::UNLOCKED;
    }
}

// The all-time best is updated before the early return. The bots are not rolled again here: a
// better wave moves the player's rank at once but shapes the bots from the next rolled day on.
void EndlessModeSystem::ApplyRunResult(int waveReached) {
    _bestWaveAllTime = std::max(_bestWaveAllTime, waveReached);
    if (waveReached <= _bestWaveInCycle)
        return;
    _bestWaveInCycle = waveReached;
    RefreshMilestoneStates();
    OnBestWaveChanged();
}

// Unlike ApplyRunResult this can lower the cycle's best wave, and unclaimed chests above it lock
// again; the all-time best never drops.
void EndlessModeSystem::SetBestWaveInCycle(int wave) {
    _bestWaveInCycle = std::max(0, wave);
    _bestWaveAllTime = std::max(_bestWaveAllTime, _bestWaveInCycle);
    RefreshMilestoneStates();
    OnBestWaveChanged();
}

Rewards EndlessModeSystem::GetMilestoneRewards(const EndlessMilestoneItem& item) const {
    Rewards rewards = ToRewards(item.MilestoneData.rewards);
    if (_cohort.IsCohortA())
        for (auto& bonus : _cohort.GetMilestoneBonusRewards(item.MilestoneData.requiredWave))
            rewards.push_back(std::move(bonus));
    return rewards;
}

void EndlessModeSystem::ClaimMilestone(EndlessMilestoneItem& item) {
    if (item.ChestState() != StageChestState::UNLOCKED)
        return;
    // The chest is marked and its index recorded before the reward is granted, so a repeated claim
    // during the grant stops at the check above.
    item.SetChestState(StageChestState::CLAIMED);
    _claimedMilestoneIndices.push_back(item.MilestoneIndex);
    _rewardSystem.ClaimReward(GetMilestoneRewards(item), RewardDisplayMode::OVERLAY,
                              EconomyEvent{"claim_endless_milestone", "endless_mode", {}});
    _hasAnyUnclaimedMilestone =
        std::any_of(_milestoneItems.begin(), _milestoneItems.end(),
                    [](const auto& each) { return each->ChestState() == StageChestState::UNLOCKED; });
    OnMilestoneClaimed();
}

// For cohort A an override replaces the configured rewards, whereas the milestone bonus is added
// to them. A rank without an override falls through to the configuration.
Rewards EndlessModeSystem::GetPlacementRewards(int rank) const {
    if (_cohort.IsCohortA())
        if (std::optional<Rewards> rewards = _cohort.TryGetPlacementRewardOverride(rank))
            return *rewards;
    return _config.GetPlacementRewards(rank);
}

void EndlessModeSystem::ClaimPendingPlacementReward() {
    if (!HasPendingPlacementReward())
        return;
    _rewardSystem.ClaimReward(GetPlacementRewards(_pendingPlacementRank), RewardDisplayMode::OVERLAY,
                              EconomyEvent{"claim_endless_placement", "endless_mode", {}});
    // The rank is cleared after the rewards were looked up by it.
    _pendingPlacementRank = NO_PENDING_PLACEMENT;
    _pendingPlacementWave = 0;
    OnPendingPlacementChanged();
}

// Asking for the entries may itself roll the board and raise OnLeaderboardChanged. The new day is
// stored before the event, so a listener that asks again reads the fresh board.
std::vector<EndlessLeaderboardEntry> EndlessModeSystem::GetLeaderboardEntries() {
    RefreshLeaderboardDay();
    return _leaderboardProvider.BuildEntries(_cycleIndex, _leaderboardDayState, _bestWaveInCycle);
}

int EndlessModeSystem::GetPlayerRank() {
    RefreshLeaderboardDay();
    return _leaderboardProvider.GetPlayerRank(_cycleIndex, _leaderboardDayState, _bestWaveInCycle);
}

EndlessLeaderboardDayState EndlessModeSystem::GetPendingPlacementDayState() const {
    if (_pendingPlacementDayState.IsRolled())
        return _pendingPlacementDayState;
    const int lastDay = std::max(0, _config.DurationDays() - 1);
    const EndlessDayBandData& band = _config.BotSettings().GetDayBand(lastDay);
    return {std::nullopt,
            lastDay,
            std::max(_pendingPlacementWave + 1, band.LeaderWaveMax()),
            band.BottomWaveMin(),
            _pendingPlacementRank,
            _pendingPlacementWave};
}

std::vector<EndlessLeaderboardEntry> EndlessModeSystem::GetPendingPlacementLeaderboard() const {
    return _leaderboardProvider.BuildEntries(_pendingPlacementCycleIndex, GetPendingPlacementDayState(),
                                             _pendingPlacementWave);
}

TimeSpan EndlessModeSystem::GetTimeUntilEventEnd() const {
    return Cooldown.IsActive() ? Cooldown.Time() : TimeSpan();
}

void EndlessModeSystem::ForceCycleEnd() {
    if (IsConfigured())
        EndCycle();
}

void EndlessModeSystem::ForceNextLeaderboardDay() {
    if (!IsConfigured())
        return;
    // On the last day the target equals the current day, so nothing is rolled, though the event is
    // still raised.
    RollLeaderboardTo(std::min(_leaderboardDayState.DayIndex + 1, _config.DurationDays() - 1));
    OnLeaderboardChanged();
}

}  // namespace quorvane
