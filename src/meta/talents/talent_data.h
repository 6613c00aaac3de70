#pragma once
// The authored talents. A talent belongs to the draw pool of its rarity and becomes drawable once its
// stage is open in normal mode; each draw after its unlock raises it one level. An upgrade talent adds one
// stat modifier per level to the stat sheet, a reward talent adds rewards to every finished stage and
// endless run. Levels past the authored list read as its last level.

#include "defs/items/rarity.h"
#include "defs/items/reward.h"
#include "engine/content/asset_names.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class BaseModifier;

class BaseTalentData {
  public:
    virtual ~BaseTalentData() = default;

    const std::string& Guid() const { return _guid; }
    // The talent's name, as the draw and the information popups head it.
    const std::string& Title() const { return _title; }
    const SpriteName& Icon() const { return _icon; }
    RarityType GetRarityType() const { return _rarityType; }
    // The 0-based normal stage that must be available.
    int RequiredStage() const { return _requiredStage; }

    virtual int MaxLevelIndex() const = 0;
    virtual std::string GetDescription(int levelIndex) const = 0;

  private:
    std::string _guid;
    std::string _title;
    SpriteName _icon;
    RarityType _rarityType = RarityType::COMMON;
    int _requiredStage = 0;
    BOOST_DESCRIBE_CLASS(BaseTalentData, (), (), (), (_guid, _title, _icon, _rarityType, _requiredStage))
};

// The modifiers of an upgrade talent, one per level. An entry without "$type" is a castle stat addition.
struct TalentModifierHolder {
    std::vector<std::shared_ptr<BaseModifier>> modules;
};

class TalentUpgradeData : public BaseTalentData {
  public:
    const std::vector<std::shared_ptr<BaseModifier>>& Modifiers() const { return _modifiers.modules; }

    int MaxLevelIndex() const override { return static_cast<int>(_modifiers.modules.size()) - 1; }
    // Null when the talent has no modifier.
    const BaseModifier* GetModifierPerLevelIndex(int levelIndex) const;
    std::string GetDescription(int levelIndex) const override;

  private:
    TalentModifierHolder _modifiers;
    BOOST_DESCRIBE_CLASS(TalentUpgradeData, (BaseTalentData), (), (), (_modifiers))
};

class TalentRewardLevel {
  public:
    const std::vector<RewardData>& Rewards() const { return _rewards; }
    // One "Stage Reward: +5 Coins" line per reward.
    std::string GetDescription() const;

  private:
    std::vector<RewardData> _rewards;
    BOOST_DESCRIBE_CLASS(TalentRewardLevel, (), (), (), (_rewards))
};

class TalentRewardData : public BaseTalentData {
  public:
    const std::vector<TalentRewardLevel>& Levels() const { return _levels; }

    int MaxLevelIndex() const override { return static_cast<int>(_levels.size()) - 1; }
    // Fresh rewards for the grant path; none when the talent has no level.
    Rewards GetRewards(int levelIndex) const;
    std::string GetDescription(int levelIndex) const override;

  private:
    const TalentRewardLevel* LevelAt(int levelIndex) const;

    std::vector<TalentRewardLevel> _levels;
    BOOST_DESCRIBE_CLASS(TalentRewardData, (BaseTalentData), (), (), (_levels))
};

}  // namespace quorvane
