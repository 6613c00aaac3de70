#pragma once
// The eighteen quest kinds' processors, one per data class of meta_quest_data.h and of the same stem.
// State kinds mirror a value of the game both ways (a hero taken out of the active set sets its quest back
// to 0); latch kinds complete on one event and never go back; counting kinds add to the quest's counter in
// the streak system's store, so a count outlives the processor and a start-up, until a new streak event.

#include "engine/base/event.h"
#include "meta/quests/meta_quest_data.h"
#include "meta/quests/meta_quest_processor.h"

#include <algorithm>
#include <string>

namespace quorvane {

class ChestSystem;
class DailyStreakQuestSystem;
class DailyStreakRewardedAdsTracker;
class EnemyKillTracker;
class HeroSystem;
class InventoryItem;
class InventorySystem;
class PatrolRewardsSystem;
class PlayerUpgradesSystem;
class StageSystem;
class TalentCollectionSystem;
class UnitCardSystem;

// The processor of one data class: keeps the typed quest, and the one subscription of Activate. Progress is
// CurrentValue / TargetValue unless a kind says otherwise.
template <class TData>
class MetaQuestProcessor : public BaseMetaQuestProcessor {
  public:
    void Initialize(const BaseMetaQuestData& data) override {
        BaseMetaQuestProcessor::Initialize(data);
        _quest = dynamic_cast<const TData*>(&data);
        Start();
    }
    int TargetValue() const override { return _quest != nullptr ? _quest->Target() : 1; }
    void Deactivate() override { _subscription.Disconnect(); }

  protected:
    // The kind's starting computation; by default the progress is recomputed.
    virtual void Start() { Recompute(); }
    void Recompute() {
        SetProgress(static_cast<float>(CurrentValue()) / static_cast<float>(std::max(1, TargetValue())));
    }

    const TData* _quest = nullptr;
    Connection _subscription;
};

// Counts into the store under the quest's guid.
template <class TData>
class CountingMetaQuestProcessor : public MetaQuestProcessor<TData> {
  public:
    int CurrentValue() const override;

  protected:
    explicit CountingMetaQuestProcessor(DailyStreakQuestSystem& streak) : _streak(streak) {}
    void Count(int amount);

    DailyStreakQuestSystem& _streak;
};

class StageCompletionMetaQuestProcessor final : public MetaQuestProcessor<StageCompletionMetaQuestData> {
  public:
    explicit StageCompletionMetaQuestProcessor(StageSystem& stages) : _stages(stages) {}
    int CurrentValue() const override;
    void Activate() override;

  private:
    StageSystem& _stages;
};

// Completes when a stage of at least the index starts; rebuilt at 0 after every start-up.
class EnterStageMetaQuestProcessor final : public MetaQuestProcessor<EnterStageMetaQuestData> {
  public:
    explicit EnterStageMetaQuestProcessor(StageSystem& stages) : _stages(stages) {}
    int CurrentValue() const override;
    void Activate() override;

  protected:
    void Start() override {}

  private:
    StageSystem& _stages;
};

class HeroUnlockMetaQuestProcessor final : public MetaQuestProcessor<HeroUnlockMetaQuestData> {
  public:
    explicit HeroUnlockMetaQuestProcessor(HeroSystem& heroes) : _heroes(heroes) {}
    int CurrentValue() const override;
    void Activate() override;

  private:
    HeroSystem& _heroes;
};

class HeroUpgradeMetaQuestProcessor final : public MetaQuestProcessor<HeroUpgradeMetaQuestData> {
  public:
    explicit HeroUpgradeMetaQuestProcessor(HeroSystem& heroes) : _heroes(heroes) {}
    int CurrentValue() const override;
    void Activate() override;

  private:
    HeroSystem& _heroes;
};

class HeroSelectMetaQuestProcessor final : public MetaQuestProcessor<HeroSelectMetaQuestData> {
  public:
    explicit HeroSelectMetaQuestProcessor(HeroSystem& heroes) : _heroes(heroes) {}
    int CurrentValue() const override;
    void Activate() override;

  private:
    HeroSystem& _heroes;
};

class PlayerUpgradeMetaQuestProcessor final : public MetaQuestProcessor<PlayerUpgradeMetaQuestData> {
  public:
    explicit PlayerUpgradeMetaQuestProcessor(PlayerUpgradesSystem& upgrades) : _upgrades(upgrades) {}
    int CurrentValue() const override;
    void Activate() override;

  private:
    PlayerUpgradesSystem& _upgrades;
};

// Complete once the patrol's first-unlock rewards were collected.
class PatrolRewardCollectionMetaQuestProcessor final
    : public MetaQuestProcessor<PatrolRewardCollectionMetaQuestData> {
  public:
    explicit PatrolRewardCollectionMetaQuestProcessor(PatrolRewardsSystem& patrol) : _patrol(patrol) {}
    int CurrentValue() const override;
    void Activate() override;

  private:
    PatrolRewardsSystem& _patrol;
};

class UnitCardUnlockMetaQuestProcessor final : public MetaQuestProcessor<UnitCardUnlockMetaQuestData> {
  public:
    explicit UnitCardUnlockMetaQuestProcessor(UnitCardSystem& cards) : _cards(cards) {}
    int CurrentValue() const override;
    void Activate() override;

  private:
    UnitCardSystem& _cards;
};

class UnitCardUpgradeMetaQuestProcessor final : public MetaQuestProcessor<UnitCardUpgradeMetaQuestData> {
  public:
    explicit UnitCardUpgradeMetaQuestProcessor(UnitCardSystem& cards) : _cards(cards) {}
    int CurrentValue() const override;
    void Activate() override;

  private:
    UnitCardSystem& _cards;
};

// Complete at once when the chest was opened before the quest began.
class ChestUnlockedMetaQuestProcessor final : public MetaQuestProcessor<ChestUnlockedMetaQuestData> {
  public:
    explicit ChestUnlockedMetaQuestProcessor(ChestSystem& chests) : _chests(chests) {}
    int CurrentValue() const override { return IsCompleted() ? 1 : 0; }
    void Activate() override;

  protected:
    void Start() override;

  private:
    ChestSystem& _chests;
};

// Reads the one shared counter of rewarded videos.
class WatchRVMetaQuestProcessor final : public MetaQuestProcessor<WatchRVMetaQuestData> {
  public:
    explicit WatchRVMetaQuestProcessor(DailyStreakRewardedAdsTracker& tracker) : _tracker(tracker) {}
    int CurrentValue() const override;
    void Activate() override;

  private:
    DailyStreakRewardedAdsTracker& _tracker;
};

class EnemiesKilledMetaQuestProcessor final : public CountingMetaQuestProcessor<EnemiesKilledMetaQuestData> {
  public:
    EnemiesKilledMetaQuestProcessor(EnemyKillTracker& kills, DailyStreakQuestSystem& streak)
        : CountingMetaQuestProcessor(streak), _kills(kills) {}
    void Activate() override;

  private:
    EnemyKillTracker& _kills;
};

// Computed once, when made: the days of the streak event so far, its first day counted; 0 before any event.
class LoginDaysMetaQuestProcessor final : public MetaQuestProcessor<LoginDaysMetaQuestData> {
  public:
    explicit LoginDaysMetaQuestProcessor(DailyStreakQuestSystem& streak) : _streak(streak) {}
    int CurrentValue() const override;
    void Activate() override {}
    void Deactivate() override {}

  private:
    DailyStreakQuestSystem& _streak;
};

// Every fall of the item's amount counts as spending, whatever caused it; gains take nothing back.
class SpendResourceMetaQuestProcessor final : public CountingMetaQuestProcessor<SpendResourceMetaQuestData> {
  public:
    SpendResourceMetaQuestProcessor(InventorySystem& inventory, DailyStreakQuestSystem& streak)
        : CountingMetaQuestProcessor(streak), _inventory(inventory) {}
    void Activate() override;

  protected:
    void Start() override;

  private:
    void OnAmountChanged(InventoryItem& item);

    InventorySystem& _inventory;
    InventoryItem* _item = nullptr;
    int _previousAmount = 0;
};

class TalentDrawMetaQuestProcessor final : public CountingMetaQuestProcessor<TalentDrawMetaQuestData> {
  public:
    TalentDrawMetaQuestProcessor(TalentCollectionSystem& talents, DailyStreakQuestSystem& streak)
        : CountingMetaQuestProcessor(streak), _talents(talents) {}
    void Activate() override;

  private:
    TalentCollectionSystem& _talents;
};

class TotalUnitsUpgradedMetaQuestProcessor final
    : public CountingMetaQuestProcessor<TotalUnitsUpgradedMetaQuestData> {
  public:
    TotalUnitsUpgradedMetaQuestProcessor(UnitCardSystem& cards, DailyStreakQuestSystem& streak)
        : CountingMetaQuestProcessor(streak), _cards(cards) {}
    void Activate() override;

  private:
    UnitCardSystem& _cards;
};

class TotalHeroesUpgradedMetaQuestProcessor final
    : public CountingMetaQuestProcessor<TotalHeroesUpgradedMetaQuestData> {
  public:
    TotalHeroesUpgradedMetaQuestProcessor(HeroSystem& heroes, DailyStreakQuestSystem& streak)
        : CountingMetaQuestProcessor(streak), _heroes(heroes) {}
    void Activate() override;

  private:
    HeroSystem& _heroes;
};

// An all-time total.
class TotalUnitsUnlockedMetaQuestProcessor final
    : public MetaQuestProcessor<TotalUnitsUnlockedMetaQuestData> {
  public:
    explicit TotalUnitsUnlockedMetaQuestProcessor(UnitCardSystem& cards) : _cards(cards) {}
    int CurrentValue() const override;
    void Activate() override;

  private:
    UnitCardSystem& _cards;
};

}  // namespace quorvane
