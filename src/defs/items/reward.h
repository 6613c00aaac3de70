#pragma once
// A grant as configuration authors it (RewardData) and as the grant path hands it on (Reward): here only
// the item and the amount, which is what stage results read; the item definitions complete them.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class RewardData {
  public:
    RewardData() = default;
    RewardData(std::string item, int amount) : _inventoryItemData(std::move(item)), _amount(amount) {}

    const std::string& InventoryItemGuid() const { return _inventoryItemData; }
    int Amount() const { return _amount; }

  private:
    std::string _inventoryItemData;  // the item's guid
    int _amount = 1;
    BOOST_DESCRIBE_CLASS(RewardData, (), (), (), (_inventoryItemData, _amount))
};

class Reward {
  public:
    explicit Reward(const RewardData& data) : _item(data.InventoryItemGuid()), _amount(data.Amount()) {}
    Reward(const Reward&) = delete;
    Reward& operator=(const Reward&) = delete;

    const std::string& InventoryItemGuid() const { return _item; }
    int Amount() const { return _amount; }

  private:
    std::string _item;
    int _amount;
};

using Rewards = std::vector<std::shared_ptr<Reward>>;

// One new Reward per entry, in order.
inline Rewards ToRewards(const std::vector<RewardData>& data) {
    Rewards rewards;
    rewards.reserve(data.size());
    for (const RewardData& entry : data)
        rewards.push_back(std::make_shared<Reward>(entry));
    return rewards;
}

}  // namespace quorvane
