/*
 * Connects each quest kind to the game system it watches. Initialize sets the starting progress,
 * then Activate subscribes a handler that recomputes the ratio, adds to a stored counter or sets
 * progress straight to 1. Recomputing handlers read the system again instead of using the event's
 * argument, so a system must update its state before it raises the event. Handlers capture this,
 * so a subscription must not outlive its processor.
 */
#include "meta/quests/meta_quest_processors.h"

#include "core/time/time_service.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "meta/quests/daily_streak_rewarded_ads_tracker.h"
#include "meta/quests/enemy_kill_tracker.h"
#include "meta/shop/chest_system.h"
#include "meta/stages/stage_system.h"
#include "meta/talents/talent_collection_system.h"

#include <algorithm>

namespace quorvane {
namespace {

// A quest without a required item gives null here, which the helpers below read as locked and
// level 0.
template <class TSystem, class TData>
auto* FindItem(const TSystem& system, const TData* data) {
    return data != nullptr ? system.GetItemByData(*data) : nullptr;
}

template <class TItem>
bool IsUnlocked(const TItem* item) {
    return item != nullptr && item->IsUnlocked();
}

// A locked item counts as level 0 whatever its Level says.
template <class TItem>
int UnlockedLevel(const TItem* item) {
    return IsUnlocked(item) ? item->Level() : 0;
}

}  // namespace

template <class TData>
int CountingMetaQuestProcessor<TData>::CurrentValue() const {
    return this->Data() != nullptr ? _streak.GetCounter(this->Data()->Guid()) : 0;
}

// The store is written first because Recompute reads the count back through CurrentValue. Small
// steps are not lost: at 9 of 1000 the ratio 0.009 is under the reporting threshold and Progress
// stays 0, but the store holds 9 and later counts build on it.
template <class TData>
void CountingMetaQuestProcessor<TData>::Count(int amount) {
    if (this->Data() == nullptr)
        return;
    _streak.IncrementCounter(this->Data()->Guid(), amount);
    this->Recompute();
}

int StageCompletionMetaQuestProcessor::CurrentValue() const {
    return _stages.LastAvailableIndex();
}

void StageCompletionMetaQuestProcessor::Activate() {
    _subscription = _stages.OnLastAvailableIndexChanged.Connect([this] { Recompute(); });
}

int EnterStageMetaQuestProcessor::CurrentValue() const {
    return _quest != nullptr && _stages.SelectedStageIndex() >= _quest->RequiredStage() ? 1 : 0;
}

// Start does nothing for this kind, so a high enough stage that is merely selected leaves progress
// at 0 until a stage starts.
void EnterStageMetaQuestProcessor::Activate() {
    _subscription = _stages.OnStageStarted.Connect([this] {
        if (CurrentValue() == 1)
            SetProgress(1.0f);
    });
}

int HeroUnlockMetaQuestProcessor::CurrentValue() const {
    return _quest != nullptr && IsUnlocked(FindItem(_heroes, _quest->RequiredHero())) ? 1 : 0;
}

void HeroUnlockMetaQuestProcessor::Activate() {
    _subscription = _heroes.OnCollectibleItemUnlocked.Connect([this](HeroItem&) { Recompute(); });
}

int HeroUpgradeMetaQuestProcessor::CurrentValue() const {
    return _quest != nullptr ? UnlockedLevel(FindItem(_heroes, _quest->RequiredHero())) : 0;
}

void HeroUpgradeMetaQuestProcessor::Activate() {
    _subscription = _heroes.OnItemLevelChanged.Connect([this](HeroItem&) { Recompute(); });
}

int HeroSelectMetaQuestProcessor::CurrentValue() const {
    if (_quest == nullptr || _quest->RequiredHero() == nullptr)
        return 0;
    // Heroes match by the address of their data, so the quest must refer to the same object as the
    // hero item; an equal copy would not match. Null entries are skipped.
    const auto& active = _heroes.ActiveHeroes();
    return std::any_of(active.begin(), active.end(),
                       [this](const HeroItem* hero) {
                           return hero != nullptr && &hero->Data() == _quest->RequiredHero();
                       })
               ? 1
               : 0;
}

void HeroSelectMetaQuestProcessor::Activate() {
    _subscription = _heroes.OnActiveHeroesChanged.Connect([this] { Recompute(); });
}

// One less than the available index: at index 6 the value is 5, which is half of a target of 10.
int PlayerUpgradeMetaQuestProcessor::CurrentValue() const {
    return _upgrades.AvailableUpgradeIndex() - 1;
}

void PlayerUpgradeMetaQuestProcessor::Activate() {
    _subscription = _upgrades.OnUpgradeIndexChanged.Connect([this] { Recompute(); });
}

int PatrolRewardCollectionMetaQuestProcessor::CurrentValue() const {
    return _patrol.FirstUnlockRewardsClaimed() ? 1 : 0;
}

void PatrolRewardCollectionMetaQuestProcessor::Activate() {
    _subscription = _patrol.OnRewardsClaimed.Connect([this] { Recompute(); });
}

int UnitCardUnlockMetaQuestProcessor::CurrentValue() const {
    return _quest != nullptr && IsUnlocked(FindItem(_cards, _quest->RequiredUnitCard())) ? 1 : 0;
}

void UnitCardUnlockMetaQuestProcessor::Activate() {
    _subscription = _cards.OnCollectibleItemUnlocked.Connect([this](UnitCardItem&) { Recompute(); });
}

int UnitCardUpgradeMetaQuestProcessor::CurrentValue() const {
    return _quest != nullptr ? UnlockedLevel(FindItem(_cards, _quest->RequiredUnitCard())) : 0;
}

void UnitCardUpgradeMetaQuestProcessor::Activate() {
    _subscription = _cards.OnItemLevelChanged.Connect([this](UnitCardItem&) { Recompute(); });
}

// Sets 1 directly instead of calling Recompute: CurrentValue here derives from IsCompleted, so
// recomputing from 0 would only give 0 again.
void ChestUnlockedMetaQuestProcessor::Start() {
    if (_quest != nullptr && _quest->RequiredChest() != nullptr &&
        _chests.GetChestItem(*_quest->RequiredChest()).ClaimCounter() >= 1)
        SetProgress(1.0f);
}

// Opening the chest again changes nothing, since SetProgress drops an unchanged value and
// OnCompleted is not raised twice.
void ChestUnlockedMetaQuestProcessor::Activate() {
    _subscription = _chests.OnChestOpened.Connect([this](const ChestData& chest) {
        if (_quest != nullptr && &chest == _quest->RequiredChest())
            SetProgress(1.0f);
    });
}

int WatchRVMetaQuestProcessor::CurrentValue() const {
    return _tracker.Count();
}

void WatchRVMetaQuestProcessor::Activate() {
    _subscription = _tracker.OnCountChanged.Connect([this] { Recompute(); });
}

void EnemiesKilledMetaQuestProcessor::Activate() {
    _subscription = _kills.OnEnemyKilled.Connect([this] { Count(1); });
}

int LoginDaysMetaQuestProcessor::CurrentValue() const {
    // Before the first streak event there is no day to count from.
    const DateTime start = _streak.EventStartDate();
    if (start.IsNever())
        return 0;
    // Whole calendar days, without the time of day: a start on Monday evening read on Wednesday
    // morning gives 2 + 1 = 3. A clock set before the start still gives 1.
    return std::max(0, (TimeService::Now().Date() - start.Date()).Days()) + 1;
}

// Takes the current amount as the baseline, so only falls after this point count. The stored count
// from earlier is picked up by Recompute, which this override must call itself.
void SpendResourceMetaQuestProcessor::Start() {
    _item = _quest != nullptr && _quest->TargetResource() != nullptr
                ? _inventory.GetItem(_quest->TargetResource()->Guid())
                : nullptr;
    _previousAmount = _item != nullptr ? _item->Amount() : 0;
    Recompute();
}

void SpendResourceMetaQuestProcessor::Activate() {
    if (_item != nullptr)
        _subscription =
            _item->OnAmountChanged.Connect([this](InventoryItem& item) { OnAmountChanged(item); });
}

// Amounts going 100, 70, 90, 80 count 30, nothing, then 10, so 40 in all; the gain only lifts the
// baseline.
void SpendResourceMetaQuestProcessor::OnAmountChanged(InventoryItem& item) {
    const int amount = item.Amount();
    if (amount < _previousAmount) {
        const int spent = _previousAmount - amount;
        // Moved before Count, whose listeners may change the amount again; with the old baseline
        // that nested call would count the same fall twice.
        _previousAmount = amount;
        Count(spent);
        return;
    }
    _previousAmount = amount;
}

void TalentDrawMetaQuestProcessor::Activate() {
    _subscription = _talents.OnTalentDrawCompleted.Connect([this](const TalentRuntime&) { Count(1); });
}

// One per event, whatever the size of the level change.
void TotalUnitsUpgradedMetaQuestProcessor::Activate() {
    _subscription = _cards.OnItemLevelChanged.Connect([this](UnitCardItem&) { Count(1); });
}

void TotalHeroesUpgradedMetaQuestProcessor::Activate() {
    _subscription = _heroes.OnItemLevelChanged.Connect([this](HeroItem&) { Count(1); });
}

int TotalUnitsUnlockedMetaQuestProcessor::CurrentValue() const {
    return static_cast<int>(_cards.UnlockedItems().size());
}

void TotalUnitsUnlockedMetaQuestProcessor::Activate() {
    _subscription = _cards.OnCollectibleItemUnlocked.Connect([this](UnitCardItem&) { Recompute(); });
}

}  // namespace quorvane
