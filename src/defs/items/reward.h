#pragma once
// A grant: an item, an amount, an equipment rarity and an optional display override. Configuration holds
// rewards as RewardData and turns them into Reward values, which the grant path merges and hands on; a
// Reward is an object with an identity, because the grant path tracks which ones are still to apply.

#include "defs/items/inventory_item_data.h"
#include "engine/base/event.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

enum class RewardType { INVENTORY_ITEM = 0, EQUIPMENT = 1 };
BOOST_DESCRIBE_ENUM(RewardType, INVENTORY_ITEM, EQUIPMENT)

class RewardData {
  public:
    RewardData() = default;
    // Then validated, so an equipment item is always an EQUIPMENT reward.
    RewardData(const quorvane::InventoryItemData* item, int amount);

    RewardType GetRewardType() const { return _rewardType; }
    const quorvane::InventoryItemData* InventoryItemData() const { return _inventoryItemData.Get(); }
    RarityType EquipmentRarity() const { return _equipmentRarity; }
    int Amount() const { return _amount; }
    bool OverrideReward() const { return _overrideReward; }
    // Only while the override flag is on.
    std::optional<SpriteName> OverrideIcon() const;
    std::optional<std::string> OverrideTitle() const;
    std::optional<std::string> OverrideDescription() const;
    SpriteName Icon() const;
    std::string Title() const;
    std::string Description() const;
    bool ShowEquipment() const { return _rewardType == RewardType::EQUIPMENT; }

    void ValidateRewardType();

  private:
    RewardType _rewardType = RewardType::INVENTORY_ITEM;
    Ref<quorvane::InventoryItemData> _inventoryItemData;
    RarityType _equipmentRarity = RarityType::COMMON;
    int _amount = 1;
    bool _overrideReward = false;
    SpriteName _overrideIcon;
    std::string _overrideTitle;
    std::string _overrideDescription;
    BOOST_DESCRIBE_CLASS(RewardData, (), (), (),
                         (_rewardType, _inventoryItemData, _equipmentRarity, _amount, _overrideReward,
                          _overrideIcon, _overrideTitle, _overrideDescription))
};

class Reward {
  public:
    Reward(const quorvane::InventoryItemData* item, int amount, RewardType type = RewardType::INVENTORY_ITEM,
           RarityType equipmentRarity = RarityType::COMMON);
    // The overrides come along only while the data's override flag is on.
    explicit Reward(const RewardData& data);
    Reward(const Reward&) = delete;
    Reward& operator=(const Reward&) = delete;

    // The same values and overrides, with no subscribers.
    std::shared_ptr<Reward> Clone() const;

    RewardType GetRewardType() const { return _rewardType; }
    const quorvane::InventoryItemData* InventoryItemData() const { return _item; }
    RarityType EquipmentRarity() const { return _equipmentRarity; }
    int Amount() const { return _amount; }
    // Raises OnAmountChanged only when the value changes.
    void SetAmount(int amount);
    SpriteName Icon() const;
    std::string Title() const;
    std::string Description() const;

    Event<> OnAmountChanged;

  private:
    RewardType _rewardType;
    const quorvane::InventoryItemData* _item;
    RarityType _equipmentRarity;
    int _amount;
    std::optional<SpriteName> _iconOverride;
    std::string _titleOverride;
    std::string _descriptionOverride;
};

using Rewards = std::vector<std::shared_ptr<Reward>>;

// One new Reward per entry, in order; entries without an item stay.
std::shared_ptr<Reward> ToReward(const RewardData& data);
Rewards ToRewards(const std::vector<RewardData>& data);

}  // namespace quorvane
