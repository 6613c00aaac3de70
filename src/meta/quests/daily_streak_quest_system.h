#pragma once
// The daily streak event: an event of a fixed number of calendar days whose quests are grouped by day, one
// more day unlocking at each local midnight. A claimed quest grants its rewards and adds points; points
// milestones grant more. When an event ends the next starts at once with the next authored week (the
// last repeats). The event's end is the countdown "DailyStreakQuestCooldown", saved with the player's other
// cooldowns. The system also keeps the quest counter store that the counting quests of the streak and of
// the quest chain share; a new event empties it.

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "meta/economy/cooldown_listener.h"
#include "meta/features/feature_item.h"
#include "meta/quests/daily_streak_quest_config.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class BaseMetaQuestProcessor;
class CardPackVariantProvider;
class CooldownSystem;
class MetaQuestProcessorFactory;
class RewardSystem;
class UnitCardCohortConfig;
struct DailyStreakQuestSave;

class DailyStreakQuestSystem final : public IFeatureUnlockSystem {
  public:
    static constexpr const char* COOLDOWN_GUID = "DailyStreakQuestCooldown";

    DailyStreakQuestSystem(const DailyStreakQuestConfig& config, MetaQuestProcessorFactory& processorFactory,
                           RewardSystem& rewards, CooldownSystem& cooldowns, CardPackVariantProvider& cohort,
                           const UnitCardCohortConfig& cohortConfig);
    ~DailyStreakQuestSystem() override;
    DailyStreakQuestSystem(const DailyStreakQuestSystem&) = delete;
    DailyStreakQuestSystem& operator=(const DailyStreakQuestSystem&) = delete;

    // Life cycle.
    void UnlockFeature(bool isFirstUnlock) override;
    void Initialize();
    void LoadData(const DailyStreakQuestSave& save);
    void SaveData(DailyStreakQuestSave& save) const;

    // The quest counter store.
    const OrderedMap<std::string, std::int32_t>& QuestCounters() const { return _questCounters; }
    int GetCounter(std::string_view key) const;
    void IncrementCounter(std::string_view key, int amount);

    // The event.
    DateTime EventStartDate() const { return _eventStartDate; }  // local; Never before the first event
    int TotalPoints() const { return _totalPoints; }
    int CycleIndex() const { return _cycleIndex; }
    const std::vector<std::string>& CompletedQuestGuids() const { return _completedQuestGuids; }
    const std::vector<std::int32_t>& ClaimedMilestoneIndices() const { return _claimedMilestoneIndices; }
    int PointsPerQuest() const { return _config.PointsPerQuest(); }
    const std::vector<PointsMilestoneData>& MilestoneRewards() const { return _config.MilestoneRewards(); }
    bool IsConfigured() const { return _config.DurationDays() > 0 && !_config.Weeks().empty(); }
    int CurrentWeekIndex() const;
    // Null when nothing is configured.
    const DailyStreakWeekData* CurrentWeek() const;
    int DayCount() const;
    int CurrentDayIndex() const;
    bool IsEventActive() const { return Cooldown.IsActive(); }
    bool IsUnlocked() const { return _isUnlocked; }
    int GetUnlockedDayCount() const;
    bool IsDayUnlocked(int dayIndex) const { return dayIndex >= 0 && dayIndex < GetUnlockedDayCount(); }
    const MetaQuestModules& GetQuestsForDay(int dayIndex) const;
    BaseMetaQuestProcessor* GetProcessor(const BaseMetaQuestData& quest) const;
    bool IsQuestCompleted(const BaseMetaQuestData& quest) const;
    bool IsQuestReadyToClaim(const BaseMetaQuestData& quest) const;
    bool HasDayClaimableQuest(int dayIndex) const;
    bool IsMilestoneClaimed(int index) const;
    bool IsMilestoneClaimable(int index) const;
    bool HasAnyClaimable() const;
    Rewards GetMilestoneRewards(int index) const;
    TimeSpan GetTimeUntilEventEnd() const { return Cooldown.IsActive() ? Cooldown.Time() : TimeSpan(); }
    TimeSpan GetTimeUntilNextDay() const;

    // Actions.
    void ActivateNewlyUnlockedProcessors();
    void ClaimQuest(const BaseMetaQuestData& quest);
    void ClaimMilestone(int index);

    CooldownListener Cooldown{COOLDOWN_GUID};

    Event<> OnEventStateChanged;
    Event<> OnQuestCompleted;
    Event<> OnPointsChanged;
    Event<> OnMilestoneClaimed;

  private:
    void StartEvent();
    void ActivateAllUnlockedProcessors();
    void ActivateProcessor(const BaseMetaQuestData& quest);
    void DeactivateAll();

    const DailyStreakQuestConfig& _config;
    MetaQuestProcessorFactory& _processorFactory;
    RewardSystem& _rewardSystem;
    CooldownSystem& _cooldownSystem;
    CardPackVariantProvider& _cohort;
    const UnitCardCohortConfig& _cohortConfig;

    OrderedMap<std::string, std::unique_ptr<BaseMetaQuestProcessor>> _activeProcessors;
    DateTime _eventStartDate = DateTime::Never();
    std::vector<std::string> _completedQuestGuids;
    std::vector<std::int32_t> _claimedMilestoneIndices;
    std::int32_t _totalPoints = 0;
    std::int32_t _cycleIndex = 0;
    int _lastActivatedDayCount = 0;
    OrderedMap<std::string, std::int32_t> _questCounters;
    bool _isUnlocked = false;
    bool _isListening = false;
    Connection _statusChanged;
};

// Older saves kept one counter per watch-video quest; the shared counter takes the largest of them.
void MigratePerQuestWatchRVCounters(DailyStreakQuestSave& save, const DailyStreakQuestConfig& config);

}  // namespace quorvane
