/*
 * Turns authored reward entries into the reward objects that are handed on. A RewardData holds an
 * item reference, an amount, a type and optional overrides of the icon and texts; ToReward and
 * ToRewards build a new shared Reward from each. Both classes answer Icon, Title and Description
 * in the same order: a usable override, then the item, then an empty value.
 */
#include "defs/items/reward.h"

namespace quorvane {

// A null item leaves the reference unset but keeps the amount.
RewardData::RewardData(const quorvane::InventoryItemData* item, int amount) : _amount(amount) {
    if (item != nullptr) {
        _inventoryItemData.SetGuid(item->Guid());
        _inventoryItemData.SetTarget(item);
    }
    // Has to follow the reference setup, because the type is worked out from the item.
    ValidateRewardType();
}

// This and the next two accessors return the authored override as it stands, even when empty;
// Icon, Title and Description below skip empty ones.
std::optional<SpriteName> RewardData::OverrideIcon() const {
    return _overrideReward ? std::optional(_overrideIcon) : std::nullopt;
}

std::optional<std::string> RewardData::OverrideTitle() const {
    return _overrideReward ? std::optional(_overrideTitle) : std::nullopt;
}

std::optional<std::string> RewardData::OverrideDescription() const {
    return _overrideReward ? std::optional(_overrideDescription) : std::nullopt;
}

SpriteName RewardData::Icon() const {
    if (_overrideReward && !_overrideIcon.IsEmpty())
        return _overrideIcon;
    return InventoryItemData() ? InventoryItemData()->Icon() : SpriteName{};
}

std::string RewardData::Title() const {
    if (_overrideReward && !_overrideTitle.empty())
        return _overrideTitle;
    return InventoryItemData() ? InventoryItemData()->Title() : std::string();
}

std::string RewardData::Description() const {
    if (_overrideReward && !_overrideDescription.empty())
        return _overrideDescription;
    return InventoryItemData() ? InventoryItemData()->Description() : std::string();
}

// Keeps EQUIPMENT in step with the item's class. A null item fails the cast, so EQUIPMENT falls
// back to INVENTORY_ITEM, while other types stay as authored for items that are not equipment.
void RewardData::ValidateRewardType() {
    if (dynamic_cast<const BaseEquipmentItemData*>(InventoryItemData()) != nullptr)
        _rewardType = RewardType::EQUIPMENT;
    else if (_rewardType == RewardType::EQUIPMENT)
        _rewardType = RewardType::INVENTORY_ITEM;
}

Reward::Reward(const quorvane::InventoryItemData* item, int amount, RewardType type,
               RarityType equipmentRarity)
    : _rewardType(type), _item(item), _equipmentRarity(equipmentRarity), _amount(amount) {}

Reward::Reward(const RewardData& data)
    : _rewardType(data.GetRewardType()),
      _item(data.InventoryItemData()),
      _equipmentRarity(data.EquipmentRarity()),
      _amount(data.Amount()) {
    if (data.OverrideReward()) {
        // An empty icon is dropped here because Reward::Icon returns whatever the optional holds.
        // Empty texts can be copied, since their getters test for emptiness.
        if (!data.OverrideIcon()->IsEmpty())
            _iconOverride = data.OverrideIcon();
        _titleOverride = *data.OverrideTitle();
        _descriptionOverride = *data.OverrideDescription();
    }
}

// Rebuilds the reward through the constructor, since copying is deleted, then carries the
// overrides over. The clone points at the same item but has its own amount.
std::shared_ptr<Reward> Reward::Clone() const {
    auto clone = std::make_shared<Reward>(_item, _amount, _rewardType, _equipmentRarity);
    clone->_iconOverride = _iconOverride;
    clone->_titleOverride = _titleOverride;
    clone->_descriptionOverride = _descriptionOverride;
    return clone;
}

void Reward::SetAmount(int amount) {
    if (amount == _amount)
        return;
    // Stored before the notification, so code it runs already reads the new amount. Setting an
    // equal amount notifies nobody.
    _amount = amount;
    OnAmountChanged();
}

SpriteName Reward::Icon() const {
    if (_iconOverride)
        return *_iconOverride;
    return _item ? _item->Icon() : SpriteName{};
}

std::string Reward::Title() const {
    if (!_titleOverride.empty())
        return _titleOverride;
    return _item ? _item->Title() : std::string();
}

std::string Reward::Description() const {
    if (!_descriptionOverride.empty())
        return _descriptionOverride;
    return _item ? _item->Description() : std::string();
}

std::shared_ptr<Reward> ToReward(const RewardData& data) {
    return std::make_shared<Reward>(data);
}

Rewards ToRewards(const std::vector<RewardData>& data) {
    Rewards rewards;
    rewards.reserve(data.size());
    for (const RewardData& entry : data)
        rewards.push_back(ToReward(entry));
    return rewards;
}

}  // namespace quorvane
