/*
 * One cooldown drives the event in a loop: StartEvent resets the progress and sets the cooldown to
 * the event's end, and the cooldown going inactive calls StartEvent again. Progress on single
 * quests lives in processors keyed by guid, which are made for unlocked, unclaimed quests and
 * dropped on claim; they are not saved, so Initialize rebuilds them from the claimed list. Days,
 * weeks and claimable items are worked out on demand from the start date, cycle index, points and
 * claimed lists. LoadData has to come before Initialize, which may otherwise start an event from
 * empty state.
 */
#include "meta/quests/daily_streak_quest_system.h"

#include "core/remote_config/card_pack_variant.h"
#include "core/time/time_service.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/reward_system.h"
#include "meta/quests/daily_streak_quest_save.h"
#include "meta/quests/daily_streak_rewarded_ads_tracker.h"
#include "meta/quests/meta_quest_processor.h"
#include "meta/quests/meta_quest_processor_factory.h"

#include <algorithm>

namespace quorvane {

// Zero when there are no weeks. The content check compares the result with the event's duration.
int DailyStreakQuestConfig::GetLongestWeekDayCount() const {
    int longest = 0;
    for (const DailyStreakWeekData& week : _weeks)
        longest = std::max(longest, static_cast<int>(week.Days().size()));
    return longest;
}

DailyStreakQuestSystem::DailyStreakQuestSystem(const DailyStreakQuestConfig& config,
                                               MetaQuestProcessorFactory& processorFactory,
                                               RewardSystem& rewards, CooldownSystem& cooldowns,
                                               CardPackVariantProvider& cohort,
                                               const UnitCardCohortConfig& cohortConfig)
    : _config(config),
      _processorFactory(processorFactory),
      _rewardSystem(rewards),
      _cooldownSystem(cooldowns),
      _cohort(cohort),
      _cohortConfig(cohortConfig) {}

// The listener is a member of this object, so it must leave the cooldown system before it is
// destroyed. The flag is needed because Initialize returns early, without adding it, when nothing
// is configured.
DailyStreakQuestSystem::~DailyStreakQuestSystem() {
    DeactivateAll();
    if (_isListening)
        _cooldownSystem.RemoveListener(Cooldown);
}

// Only copies state: no processor is activated and no event is raised here.
void DailyStreakQuestSystem::LoadData(const DailyStreakQuestSave& save) {
    _eventStartDate = save.EventStartDate;
    _totalPoints = save.TotalPoints;
    _cycleIndex = save.CycleIndex;
    _completedQuestGuids = save.CompletedQuestGuids;
    _claimedMilestoneIndices = save.ClaimedMilestoneIndices;
    _questCounters = save.QuestCounters;
}

void DailyStreakQuestSystem::SaveData(DailyStreakQuestSave& save) const {
    save.EventStartDate = _eventStartDate;
    save.CompletedQuestGuids = _completedQuestGuids;
    save.ClaimedMilestoneIndices = _claimedMilestoneIndices;
    save.TotalPoints = _totalPoints;
    save.CycleIndex = _cycleIndex;
    save.QuestCounters = _questCounters;
}

// A missing key reads as zero, and the lookup adds no entry.
int DailyStreakQuestSystem::GetCounter(std::string_view key) const {
    auto found = _questCounters.find(std::string(key));
    return found == _questCounters.end() ? 0 : found->second;
}

// The first increment of a key creates its entry: an absent key raised by 1 is stored as 1.
// Nothing is raised here, so a caller whose listeners need to know must tell them itself.
void DailyStreakQuestSystem::IncrementCounter(std::string_view key, int amount) {
    _questCounters[std::string(key)] = GetCounter(key) + amount;
}

// On a later unlock only the flag is set. Initialize then resumes the running event, and it does
// so only if the flag is already set by that time.
void DailyStreakQuestSystem::UnlockFeature(bool isFirstUnlock) {
    _isUnlocked = true;
    if (IsConfigured() && isFirstUnlock)
        StartEvent();
}

void DailyStreakQuestSystem::Initialize() {
    if (!IsConfigured())
        return;
    // Connected before the listener is added, so a status change raised during or after
    // registration reaches this handler.
    _statusChanged = Cooldown.OnStatusChanged.Connect([this](bool isActive) {
        // The event's time ran out, also while the game was closed; a locked feature runs no event.
        if (!isActive && _isUnlocked)
            StartEvent();
    });
    _cooldownSystem.AddListener(Cooldown);
    _isListening = true;
    if (!_isUnlocked)
        return;
    // A countdown still running means the event is resumed with its claims and counters kept;
    // otherwise a new one starts and clears them.
    if (Cooldown.IsActive())
        ActivateAllUnlockedProcessors();
    else
        StartEvent();
}

// The last week repeats: with three weeks, cycle 5 clamps to index 2. The inner max keeps the
// upper bound at 0 for an empty list, since std::clamp needs its bounds in order.
int DailyStreakQuestSystem::CurrentWeekIndex() const {
    return std::clamp(_cycleIndex, 0, std::max(0, static_cast<int>(_config.Weeks().size()) - 1));
}

const DailyStreakWeekData* DailyStreakQuestSystem::CurrentWeek() const {
    return _config.Weeks().empty() ? nullptr : &_config.Weeks()[CurrentWeekIndex()];
}

int DailyStreakQuestSystem::DayCount() const {
    const DailyStreakWeekData* week = CurrentWeek();
    return week != nullptr ? static_cast<int>(week->Days().size()) : 0;
}

// Counts calendar dates, not spans of 24 hours: an event started at 23:50 is on day index 1 twenty
// minutes later. A clock set back before the start gives a negative difference, which clamps to 0,
// and past the last authored day the index stays on that day.
int DailyStreakQuestSystem::CurrentDayIndex() const {
    if (_eventStartDate.IsNever())
        return 0;
    const int elapsed = (TimeService::Now().Date() - _eventStartDate.Date()).Days();
    return std::clamp(elapsed, 0, std::max(DayCount() - 1, 0));
}

// Turns the index into a count: on index 2 of a seven-day week three days are open. The min keeps
// a week without days at 0, where index 0 would otherwise count as one day.
int DailyStreakQuestSystem::GetUnlockedDayCount() const {
    return IsEventActive() ? std::min(CurrentDayIndex() + 1, DayCount()) : 0;
}

const MetaQuestModules& DailyStreakQuestSystem::GetQuestsForDay(int dayIndex) const {
    // Static because the method returns a reference, which must outlive the call.
    static const MetaQuestModules none;
    const DailyStreakWeekData* week = CurrentWeek();
    if (week == nullptr || dayIndex < 0 || dayIndex >= DayCount())
        return none;
    return week->Days()[dayIndex].Quests();
}

// Null for a quest with no running processor, such as one that is claimed or whose day is still
// locked.
BaseMetaQuestProcessor* DailyStreakQuestSystem::GetProcessor(const BaseMetaQuestData& quest) const {
    auto found = _activeProcessors.find(quest.Guid());
    return found == _activeProcessors.end() ? nullptr : found->second.get();
}

bool DailyStreakQuestSystem::IsQuestCompleted(const BaseMetaQuestData& quest) const {
    return std::find(_completedQuestGuids.begin(), _completedQuestGuids.end(), quest.Guid()) !=
           _completedQuestGuids.end();
}

// Readiness comes from the live processor, so a quest that was not activated is never claimable,
// whatever its stored counters say.
bool DailyStreakQuestSystem::IsQuestReadyToClaim(const BaseMetaQuestData& quest) const {
    if (IsQuestCompleted(quest))
        return false;
    const BaseMetaQuestProcessor* processor = GetProcessor(quest);
    return processor != nullptr && processor->IsCompleted();
}

bool DailyStreakQuestSystem::HasDayClaimableQuest(int dayIndex) const {
    const MetaQuestModules& quests = GetQuestsForDay(dayIndex);
    return std::any_of(quests.begin(), quests.end(),
                       [this](const auto& quest) { return quest != nullptr && IsQuestReadyToClaim(*quest); });
}

bool DailyStreakQuestSystem::IsMilestoneClaimed(int index) const {
    return std::find(_claimedMilestoneIndices.begin(), _claimedMilestoneIndices.end(), index) !=
           _claimedMilestoneIndices.end();
}

// The range test comes first because the last condition indexes the list. Points are compared and
// not spent, so 20 points satisfy milestones of 10 and of 20 together.
bool DailyStreakQuestSystem::IsMilestoneClaimable(int index) const {
    const auto& milestones = _config.MilestoneRewards();
    return index >= 0 && index < static_cast<int>(milestones.size()) && !IsMilestoneClaimed(index) &&
           _totalPoints >= milestones[index].RequiredPoints();
}

bool DailyStreakQuestSystem::HasAnyClaimable() const {
    for (int day = 0; day < GetUnlockedDayCount(); ++day)
        if (HasDayClaimableQuest(day))
            return true;
    for (int i = 0; i < static_cast<int>(_config.MilestoneRewards().size()); ++i)
        if (IsMilestoneClaimable(i))
            return true;
    return false;
}

Rewards DailyStreakQuestSystem::GetMilestoneRewards(int index) const {
    const auto& milestones = _config.MilestoneRewards();
    if (index < 0 || index >= static_cast<int>(milestones.size()))
        return {};
    // An override replaces the authored rewards of that milestone as a whole; an index without one
    // falls through to them.
    if (_cohort.IsCohortA())
        if (const std::vector<RewardData>* rewards = _cohortConfig.TryGetDailyStreakMilestoneOverride(index))
            return ToRewards(*rewards);
    return ToRewards(milestones[index].Rewards());
}

// Midnight is converted to UTC before subtracting, so the result is in real time: on a day when
// the clocks change it accounts for the hour gained or lost.
TimeSpan DailyStreakQuestSystem::GetTimeUntilNextDay() const {
    const DateTime now = TimeService::Now();
    return TimeService::LocalToUtc(now.Date().AddDays(1)) - TimeService::UtcNow();
}

void DailyStreakQuestSystem::StartEvent() {
    // Must be tested before the date is overwritten: the first event keeps cycle 0, and each later
    // start moves on by one.
    if (!_eventStartDate.IsNever())
        ++_cycleIndex;
    _eventStartDate = TimeService::Now();
    _completedQuestGuids.clear();
    _claimedMilestoneIndices.clear();
    _questCounters.clear();
    _totalPoints = 0;
    _lastActivatedDayCount = 0;
    // The end is a local midnight; the countdown runs in real seconds, so a change of daylight saving time
    // inside the event moves neither its end nor the start of the next one.
    const DateTime end = _eventStartDate.Date().AddDays(_config.DurationDays());
    // The starting day counts in full: a 7-day event begun on the 10th at 15:00 ends at 00:00 on
    // the 17th. The floor of one second keeps the cooldown positive.
    const double seconds = (TimeService::LocalToUtc(end) - TimeService::UtcNow()).TotalSeconds();
    _cooldownSystem.SetCooldown(COOLDOWN_GUID, std::max(1.0, seconds));
    // Comes after the cooldown is set, because no day counts as unlocked while it is inactive, and
    // after the claimed list is cleared, because claimed quests are skipped. Listeners are told
    // last, when the new state is complete.
    ActivateAllUnlockedProcessors();
    OnEventStateChanged();
    OnPointsChanged();
}

// Nothing in this class watches for midnight, so a caller has to invoke this after the day
// changes. Only the added days are visited, which leaves running processors alone: with 2 days
// activated and 4 unlocked, indices 2 and 3 are handled. A repeated call on the same day does
// nothing and raises no event.
void DailyStreakQuestSystem::ActivateNewlyUnlockedProcessors() {
    if (!IsEventActive())
        return;
    const int unlocked = GetUnlockedDayCount();
    if (_lastActivatedDayCount >= unlocked)
        return;
    for (int day = _lastActivatedDayCount; day < unlocked; ++day)
        for (const auto& quest : GetQuestsForDay(day))
            if (quest != nullptr && !IsQuestCompleted(*quest))
                ActivateProcessor(*quest);
    _lastActivatedDayCount = unlocked;
    OnEventStateChanged();
}

void DailyStreakQuestSystem::ClaimQuest(const BaseMetaQuestData& quest) {
    if (!IsQuestReadyToClaim(quest))
        return;
    _rewardSystem.ClaimReward(ToRewards(quest.Rewards()), RewardDisplayMode::FLOATING,
                              EconomyEvent{"claim_daily_streak_quest", "daily_streak_quest", {}});
    _completedQuestGuids.push_back(quest.Guid());
    _totalPoints += _config.PointsPerQuest();
    // The processor is deactivated before erasing destroys it. With the guid now in the claimed
    // list, later activations skip this quest.
    if (auto found = _activeProcessors.find(quest.Guid()); found != _activeProcessors.end()) {
        found->second->Deactivate();
        _activeProcessors.erase(found);
    }
    OnQuestCompleted();
    OnPointsChanged();
}

void DailyStreakQuestSystem::ClaimMilestone(int index) {
    if (!IsMilestoneClaimable(index))
        return;
    _rewardSystem.ClaimReward(GetMilestoneRewards(index), RewardDisplayMode::FLOATING,
                              EconomyEvent{"claim_daily_streak_milestone", "daily_streak_quest", {}});
    _claimedMilestoneIndices.push_back(index);
    OnMilestoneClaimed();
}

void DailyStreakQuestSystem::ActivateAllUnlockedProcessors() {
    // Old processors have to go first: ActivateProcessor skips a guid that is already present, so
    // one left from the last event would carry on into the new one.
    DeactivateAll();
    const int unlocked = GetUnlockedDayCount();
    for (int day = 0; day < unlocked; ++day)
        for (const auto& quest : GetQuestsForDay(day))
            if (quest != nullptr && !IsQuestCompleted(*quest))
                ActivateProcessor(*quest);
    _lastActivatedDayCount = unlocked;
}

void DailyStreakQuestSystem::ActivateProcessor(const BaseMetaQuestData& quest) {
    if (_activeProcessors.find(quest.Guid()) != _activeProcessors.end())
        return;  // a quest that stands on two days is tracked once
    std::unique_ptr<BaseMetaQuestProcessor> processor = _processorFactory.Create(quest);
    processor->Initialize(quest);
    processor->Activate();
    _activeProcessors.insert_or_assign(quest.Guid(), std::move(processor));
}

void DailyStreakQuestSystem::DeactivateAll() {
    for (auto& [guid, processor] : _activeProcessors)
        processor->Deactivate();
    _activeProcessors.clear();
}

// With a shared count of 2 and old counters of 3 and 5, the shared entry becomes 5 and the old
// ones are erased. Running it again changes nothing, as only the shared entry is left to read.
void MigratePerQuestWatchRVCounters(DailyStreakQuestSave& save, const DailyStreakQuestConfig& config) {
    auto& counters = save.QuestCounters;
    const std::string shared = DailyStreakRewardedAdsTracker::COUNTER_KEY;
    int value = 0;
    if (auto found = counters.find(shared); found != counters.end())
        value = found->second;
    for (const DailyStreakWeekData& week : config.Weeks())
        for (const DailyStreakDayData& day : week.Days())
            for (const auto& quest : day.Quests()) {
                // The cast also yields null for an empty slot, so the guid below is read only from
                // a real quest.
                if (dynamic_cast<const WatchRVMetaQuestData*>(quest.get()) == nullptr)
                    continue;
                if (auto found = counters.find(quest->Guid()); found != counters.end()) {
                    value = std::max(value, found->second);
                    counters.erase(found);
                }
            }
    // A zero is not written, since GetCounter reads a missing entry as zero anyway.
    if (value > 0)
        counters.insert_or_assign(shared, value);
}

}  // namespace quorvane
