#pragma once
// The authored quests. A quest has a guid, the text the player reads and its rewards; each of the eighteen
// kinds adds its own target, those about a hero, a unit card or a count through the base they share. The
// same quests serve the quest chain of the menu (MetaQuestConfig) and the daily streak event; a processor
// of the same stem (meta_quest_processors.h) follows each kind.

#include "defs/items/reward.h"
#include "defs/upgrades/asset_module_holder.h"
#include "engine/content/content_error.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class ChestData;
class ContentDatabase;
class HeroItemData;
class InventoryItemData;
class KindRegistry;
class UnitCardItemData;

class BaseMetaQuestData {
  public:
    virtual ~BaseMetaQuestData() = default;

    const std::string& Guid() const { return _guid; }
    const std::string& Description() const { return _description; }
    const std::vector<RewardData>& Rewards() const { return _rewards; }
    // What progress is measured against: the kind's authored target, 1 for a quest that is done or not.
    virtual int Target() const = 0;
    // Counting quests keep their count in the store that a new streak event empties, and login days
    // count from the event's start: such quests belong to the streak event, not to the chain.
    virtual bool DependsOnStreakEvent() const { return false; }

  private:
    std::string _guid;
    std::string _description;
    std::vector<RewardData> _rewards;
    BOOST_DESCRIBE_CLASS(BaseMetaQuestData, (), (), (), (_guid, _description, _rewards))
};

// The 0-based stage index that must become available.
class StageCompletionMetaQuestData : public BaseMetaQuestData {
  public:
    int Target() const override { return _requiredStage; }
    int RequiredStage() const { return _requiredStage; }

  private:
    int _requiredStage = 1;
    BOOST_DESCRIBE_CLASS(StageCompletionMetaQuestData, (BaseMetaQuestData), (), (), (_requiredStage))
};

// A stage of at least this 0-based index must be started.
class EnterStageMetaQuestData : public BaseMetaQuestData {
  public:
    int Target() const override { return 1; }
    int RequiredStage() const { return _requiredStage; }

  private:
    int _requiredStage = 0;
    BOOST_DESCRIBE_CLASS(EnterStageMetaQuestData, (BaseMetaQuestData), (), (), (_requiredStage))
};

// The quests about one hero.
class HeroMetaQuestData : public BaseMetaQuestData {
  public:
    int Target() const override { return 1; }
    const HeroItemData* RequiredHero() const { return _requiredHero.Get(); }

  private:
    Ref<HeroItemData> _requiredHero;
    BOOST_DESCRIBE_CLASS(HeroMetaQuestData, (BaseMetaQuestData), (), (), (_requiredHero))
};

class HeroUnlockMetaQuestData : public HeroMetaQuestData {
    BOOST_DESCRIBE_CLASS(HeroUnlockMetaQuestData, (HeroMetaQuestData), (), (), ())
};

class HeroUpgradeMetaQuestData : public HeroMetaQuestData {
  public:
    int Target() const override { return _requiredLevelIndex; }
    int RequiredLevelIndex() const { return _requiredLevelIndex; }

  private:
    int _requiredLevelIndex = 1;
    BOOST_DESCRIBE_CLASS(HeroUpgradeMetaQuestData, (HeroMetaQuestData), (), (), (_requiredLevelIndex))
};

class HeroSelectMetaQuestData : public HeroMetaQuestData {
    BOOST_DESCRIBE_CLASS(HeroSelectMetaQuestData, (HeroMetaQuestData), (), (), ())
};

class PlayerUpgradeMetaQuestData : public BaseMetaQuestData {
  public:
    int Target() const override { return _requiredUpgradeIndex; }
    int RequiredUpgradeIndex() const { return _requiredUpgradeIndex; }

  private:
    int _requiredUpgradeIndex = 1;
    BOOST_DESCRIBE_CLASS(PlayerUpgradeMetaQuestData, (BaseMetaQuestData), (), (), (_requiredUpgradeIndex))
};

// Complete once the patrol's first-unlock rewards were collected.
class PatrolRewardCollectionMetaQuestData : public BaseMetaQuestData {
  public:
    int Target() const override { return 1; }

  private:
    BOOST_DESCRIBE_CLASS(PatrolRewardCollectionMetaQuestData, (BaseMetaQuestData), (), (), ())
};

// The quests about one unit card.
class UnitCardMetaQuestData : public BaseMetaQuestData {
  public:
    int Target() const override { return 1; }
    const UnitCardItemData* RequiredUnitCard() const { return _requiredUnitCard.Get(); }

  private:
    Ref<UnitCardItemData> _requiredUnitCard;
    BOOST_DESCRIBE_CLASS(UnitCardMetaQuestData, (BaseMetaQuestData), (), (), (_requiredUnitCard))
};

class UnitCardUnlockMetaQuestData : public UnitCardMetaQuestData {
    BOOST_DESCRIBE_CLASS(UnitCardUnlockMetaQuestData, (UnitCardMetaQuestData), (), (), ())
};

class UnitCardUpgradeMetaQuestData : public UnitCardMetaQuestData {
  public:
    int Target() const override { return _requiredLevel; }
    int RequiredLevel() const { return _requiredLevel; }

  private:
    int _requiredLevel = 1;
    BOOST_DESCRIBE_CLASS(UnitCardUpgradeMetaQuestData, (UnitCardMetaQuestData), (), (), (_requiredLevel))
};

class ChestUnlockedMetaQuestData : public BaseMetaQuestData {
  public:
    int Target() const override { return 1; }
    const ChestData* RequiredChest() const { return _requiredChest.Get(); }

  private:
    Ref<ChestData> _requiredChest;
    BOOST_DESCRIBE_CLASS(ChestUnlockedMetaQuestData, (BaseMetaQuestData), (), (), (_requiredChest))
};

// The quests that count up to a number of their kind.
class CountMetaQuestData : public BaseMetaQuestData {
  public:
    int Target() const override { return _requiredCount; }
    int RequiredCount() const { return _requiredCount; }

  private:
    int _requiredCount = 1;
    BOOST_DESCRIBE_CLASS(CountMetaQuestData, (BaseMetaQuestData), (), (), (_requiredCount))
};

// The counts kept in the store that a new streak event empties.
class StreakCountMetaQuestData : public CountMetaQuestData {
  public:
    bool DependsOnStreakEvent() const override { return true; }

  private:
    BOOST_DESCRIBE_CLASS(StreakCountMetaQuestData, (CountMetaQuestData), (), (), ())
};

// Rewarded videos and skip-it tokens, counted in one store entry shared by every such quest.
class WatchRVMetaQuestData : public StreakCountMetaQuestData {
    BOOST_DESCRIBE_CLASS(WatchRVMetaQuestData, (StreakCountMetaQuestData), (), (), ())
};

class EnemiesKilledMetaQuestData : public StreakCountMetaQuestData {
    BOOST_DESCRIBE_CLASS(EnemiesKilledMetaQuestData, (StreakCountMetaQuestData), (), (), ())
};

// Days since the streak event started, that day counted.
class LoginDaysMetaQuestData : public BaseMetaQuestData {
  public:
    int Target() const override { return _requiredDays; }
    int RequiredDays() const { return _requiredDays; }
    bool DependsOnStreakEvent() const override { return true; }

  private:
    int _requiredDays = 1;
    BOOST_DESCRIBE_CLASS(LoginDaysMetaQuestData, (BaseMetaQuestData), (), (), (_requiredDays))
};

class SpendResourceMetaQuestData : public BaseMetaQuestData {
  public:
    int Target() const override { return _requiredAmount; }
    const InventoryItemData* TargetResource() const { return _targetResource.Get(); }
    int RequiredAmount() const { return _requiredAmount; }
    bool DependsOnStreakEvent() const override { return true; }

  private:
    Ref<InventoryItemData> _targetResource;
    int _requiredAmount = 1;
    BOOST_DESCRIBE_CLASS(SpendResourceMetaQuestData, (BaseMetaQuestData), (), (),
                         (_targetResource, _requiredAmount))
};

class TalentDrawMetaQuestData : public StreakCountMetaQuestData {
    BOOST_DESCRIBE_CLASS(TalentDrawMetaQuestData, (StreakCountMetaQuestData), (), (), ())
};

class TotalUnitsUpgradedMetaQuestData : public StreakCountMetaQuestData {
    BOOST_DESCRIBE_CLASS(TotalUnitsUpgradedMetaQuestData, (StreakCountMetaQuestData), (), (), ())
};

class TotalHeroesUpgradedMetaQuestData : public StreakCountMetaQuestData {
    BOOST_DESCRIBE_CLASS(TotalHeroesUpgradedMetaQuestData, (StreakCountMetaQuestData), (), (), ())
};

// An all-time total of unlocked unit cards.
class TotalUnitsUnlockedMetaQuestData : public CountMetaQuestData {
    BOOST_DESCRIBE_CLASS(TotalUnitsUnlockedMetaQuestData, (CountMetaQuestData), (), (), ())
};

using MetaQuestModules = AssetModuleHolder<BaseMetaQuestData>;

// The quest chain of the menu (content/meta_quests/): its quests in play order, run once the player's
// level index reaches the requirement.
class MetaQuestConfig {
  public:
    int RequiredLevelIndex() const { return _requiredLevelIndex; }
    const MetaQuestModules& Quests() const { return _quests; }
    // The first quest of that guid; null for an empty or unknown guid.
    const BaseMetaQuestData* GetQuestByGuid(std::string_view guid) const;

  private:
    int _requiredLevelIndex = 1;
    MetaQuestModules _quests;
    BOOST_DESCRIBE_CLASS(MetaQuestConfig, (), (), (), (_requiredLevelIndex, _quests))
};

void RegisterQuestsKinds(KindRegistry& kinds);
// Each quest of a list has a unique guid, a reward, a target of 1 or more and what it names; a chain holds
// no quest that depends on the streak event.
std::vector<ContentError> CheckQuestList(const MetaQuestModules& quests, std::string_view file,
                                         std::string_view field, bool isChain);
std::vector<ContentError> CheckQuestsRules(const ContentDatabase& content);

}  // namespace quorvane
