#pragma once
// The endless event: cycles of DurationDays calendar days, one after another. In a cycle the player's best
// wave opens milestone chests and places the player on the bot leaderboard; when the cycle ends, a final
// rank within the placement bands waits as a reward to claim, and the next cycle starts at once. The end
// is the named countdown "EndlessModeCooldown", so it survives restarts; the days are local calendar days.

#include "defs/stages/stage_chest_data.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/di/hooks.h"
#include "meta/economy/cooldown_listener.h"
#include "meta/endless/endless_leaderboard.h"
#include "meta/features/feature_item.h"

#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class CooldownSystem;
class RewardSystem;
struct EndlessModeSave;

// What the endless rewards need of the card-pack cohorts: cohort A adds to a milestone's rewards and may
// replace a placement band's.
class EndlessCohortRewards {
  public:
    virtual ~EndlessCohortRewards() = default;
    virtual bool IsCohortA() const = 0;
    virtual Rewards GetMilestoneBonusRewards(int requiredWave) const = 0;
    virtual std::optional<Rewards> TryGetPlacementRewardOverride(int rank) const = 0;
};

class EndlessMilestoneItem {
  public:
    EndlessMilestoneItem(int index, const EndlessMilestoneData& data)
        : MilestoneIndex(index), MilestoneData(data) {}

    StageChestState ChestState() const { return _chestState; }
    // Raises OnStateChanged only for a new state.
    void SetChestState(StageChestState state);

    const int MilestoneIndex;
    const EndlessMilestoneData& MilestoneData;
    Event<> OnStateChanged;

  private:
    StageChestState _chestState = StageChestState::LOCKED;
};

class EndlessModeSystem final : public IFeatureUnlockSystem, public di::ITickable {
  public:
    static constexpr int NO_PENDING_PLACEMENT = -1;
    static constexpr const char* COOLDOWN_GUID = "EndlessModeCooldown";
    static constexpr float UPDATE_RATE = 1.0f;

    EndlessModeSystem(const EndlessModeConfig& config, RewardSystem& rewards, CooldownSystem& cooldowns,
                      const EndlessCohortRewards& cohort);
    ~EndlessModeSystem() override;

    // Every value of the record as stored; then the milestones are rebuilt.
    void LoadData(const EndlessModeSave& save);
    // Writes the cycle's fields of the record; the tickets are the ticket system's.
    void SaveData(EndlessModeSave& save) const;

    void Initialize();
    void UnlockFeature(bool isFirstUnlock) override;
    void Tick() override;
    // The frame's seconds: each whole second brings the leaderboard to today.
    void Advance(float deltaTime);

    void RegisterRunStarted() { ++_runsStartedInCycle; }
    void ApplyRunResult(int waveReached);
    void ClaimMilestone(EndlessMilestoneItem& item);
    Rewards GetMilestoneRewards(const EndlessMilestoneItem& item) const;
    void ClaimPendingPlacementReward();
    Rewards GetPlacementRewards(int rank) const;

    std::vector<EndlessLeaderboardEntry> GetLeaderboardEntries();
    int GetPlayerRank();
    std::vector<EndlessLeaderboardEntry> GetPendingPlacementLeaderboard() const;
    EndlessLeaderboardDayState GetPendingPlacementDayState() const;
    TimeSpan GetTimeUntilEventEnd() const;

    // Debug.
    void SetBestWaveInCycle(int wave);
    void ForceCycleEnd();
    void ForceNextLeaderboardDay();

    bool IsUnlocked() const { return _isUnlocked; }
    bool IsEventActive() const { return Cooldown.IsActive(); }
    bool IsConfigured() const;
    int CurrentDayIndex() const;
    bool HasPendingPlacementReward() const { return _pendingPlacementRank != NO_PENDING_PLACEMENT; }
    bool HasAnyUnclaimedMilestone() const { return _hasAnyUnclaimedMilestone; }
    DateTime CycleStartDate() const { return _cycleStartDate; }
    int CycleIndex() const { return _cycleIndex; }
    int BestWaveInCycle() const { return _bestWaveInCycle; }
    int BestWaveAllTime() const { return _bestWaveAllTime; }
    int PendingPlacementRank() const { return _pendingPlacementRank; }
    int PendingPlacementWave() const { return _pendingPlacementWave; }
    int PendingPlacementCycleIndex() const { return _pendingPlacementCycleIndex; }
    int PendingPlacementRunAttempt() const { return _pendingPlacementRunAttempt; }
    int RunsStartedInCycle() const { return _runsStartedInCycle; }
    const EndlessLeaderboardDayState& LeaderboardDayState() const { return _leaderboardDayState; }
    const std::vector<int>& ClaimedMilestoneIndices() const { return _claimedMilestoneIndices; }
    const std::vector<std::unique_ptr<EndlessMilestoneItem>>& MilestoneItems() const {
        return _milestoneItems;
    }

    Event<> OnEventStateChanged;
    Event<> OnBestWaveChanged;
    Event<> OnMilestoneClaimed;
    Event<> OnPendingPlacementChanged;
    Event<> OnLeaderboardChanged;
    CooldownListener Cooldown{COOLDOWN_GUID};

  private:
    void StartCycle();
    void EndCycle();
    void ResumeUnlockedEvent();
    void ResolvePendingPlacement();
    void RefreshLeaderboardDay();
    void RollLeaderboardTo(int dayIndex);
    void RefreshMilestoneStates();
    void BuildMilestoneItems();
    // Midnight at the start of the day DurationDays after the cycle's first.
    DateTime CycleEnd() const;

    const EndlessModeConfig& _config;
    EndlessLeaderboardProvider _leaderboardProvider;
    RewardSystem& _rewardSystem;
    CooldownSystem& _cooldownSystem;
    const EndlessCohortRewards& _cohort;
    std::vector<std::unique_ptr<EndlessMilestoneItem>> _milestoneItems;
    DateTime _cycleStartDate = DateTime::Never();
    std::vector<int> _claimedMilestoneIndices;
    EndlessLeaderboardDayState _leaderboardDayState = EndlessLeaderboardDayState::Empty();
    EndlessLeaderboardDayState _pendingPlacementDayState = EndlessLeaderboardDayState::Empty();
    int _bestWaveInCycle = 0;
    int _bestWaveAllTime = 0;
    int _cycleIndex = 0;
    int _pendingPlacementRank = NO_PENDING_PLACEMENT;
    int _pendingPlacementWave = 0;
    int _pendingPlacementCycleIndex = 0;
    int _pendingPlacementRunAttempt = 1;
    int _runsStartedInCycle = 0;
    float _updateTimer = 0.0f;
    bool _isInitialized = false;
    bool _isUnlocked = false;
    bool _hasAnyUnclaimedMilestone = false;
    bool _isListening = false;
    Connection _statusChanged;
};

}  // namespace quorvane
