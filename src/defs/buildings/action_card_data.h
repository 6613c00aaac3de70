#pragma once
// The building cards that place nothing and act on a building that stands: buffs, random buffs and
// resource buffs apply modules to it, a level-up raises its level, a reforge turns it into another kind,
// a deconstruct trades it for cards, and a destroy-expand removes it and opens the slots around it. Which
// standing buildings a card accepts is decided here as far as its data and a building's level decide it;
// the battle adds what a module would change on a placed building.

#include "core/sound/sound_data.h"
#include "defs/buildings/base_building_data.h"
#include "engine/base/ordered_map.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class IPlacedBuilding;
class InventoryItemData;

// The cards that place nothing, so have no template.
class ActionCardData : public BaseBuildingData {
  public:
    const NodeTemplate* Template() const override { return nullptr; }
    BOOST_DESCRIBE_CLASS(ActionCardData, (BaseBuildingData), (), (), ())
};

// Applies its modules, grown by the unit card's level, to one standing building.
class BuffBuildingData : public ActionCardData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::BUFF; }
    UpgradeBuildingTargetType TargetType() const { return _targetType; }
    const std::optional<SoundData>& ApplySfx() const { return _applySfx; }
    const BuildingUpgradeModules& UpgradeModuleHolder() const { return _upgradeModuleHolder; }
    // Whether the target filter accepts a building of this data.
    bool AcceptsBuildingData(const BaseBuildingData* data) const;
    // The flat unit-stat amounts the card adds, by stat; of two modules for one stat the later counts.
    OrderedMap<UnitStatType, float> GetBaseStatValues() const;
    // The card's lines before it is played, each module grown by the unit card's level multipliers
    // (none without a unit card).
    virtual std::vector<std::string> GetDescriptionScaled(const UnitStatMultipliers* levelMultipliers) const;
    // The lines shown while the card is held over a building: its values now and after.
    virtual std::vector<std::string> GetUpgradeDescriptionScaled(
        const IPlacedBuilding& building, const UnitStatMultipliers* levelMultipliers) const;

  private:
    UpgradeBuildingTargetType _targetType = UpgradeBuildingTargetType::UNITS_AND_TOWERS;
    Ref<BaseBuildingData> _specificBuildingData;
    std::optional<SoundData> _applySfx;
    BuildingUpgradeModules _upgradeModuleHolder;
    BOOST_DESCRIBE_CLASS(BuffBuildingData, (ActionCardData), (), (),
                         (_targetType, _specificBuildingData, _applySfx, _upgradeModuleHolder))
};

// A buff card whose modules are drawn at play; it counts as a buff card everywhere.
class RandomBuffBuildingData : public BuffBuildingData {
  public:
    const std::string& RandomDescription() const { return _randomDescription; }
    // Which module it applies is drawn at play, so both texts are the one line.
    std::vector<std::string> GetDescriptionScaled(const UnitStatMultipliers*) const override {
        return {_randomDescription};
    }
    std::vector<std::string> GetUpgradeDescriptionScaled(const IPlacedBuilding&,
                                                         const UnitStatMultipliers*) const override {
        return {_randomDescription};
    }

  private:
    std::string _randomDescription;
    BOOST_DESCRIBE_CLASS(RandomBuffBuildingData, (BuffBuildingData), (), (), (_randomDescription))
};

class LevelUpBuildingData : public ActionCardData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::LEVEL_UP; }
    UpgradeBuildingTargetType TargetType() const { return _targetType; }
    const std::optional<SoundData>& ApplySfx() const { return _applySfx; }
    bool AcceptsBuildingData(const BaseBuildingData* data) const;
    // A standing building of a kind the filter accepts, below its maximum level.
    bool CanTargetBuilding(const IPlacedBuilding& building) const;
    std::vector<std::string> GetDescription() const { return {"Level Up"}; }
    // "Level Up to Lv. 3" on a building at level 2.
    std::vector<std::string> GetUpgradeDescription(const IPlacedBuilding& building) const;

  private:
    UpgradeBuildingTargetType _targetType = UpgradeBuildingTargetType::UNITS_AND_TOWERS;
    Ref<BaseBuildingData> _specificBuildingData;
    std::optional<SoundData> _applySfx;
    BOOST_DESCRIBE_CLASS(LevelUpBuildingData, (ActionCardData), (), (),
                         (_targetType, _specificBuildingData, _applySfx))
};

class DestroyExpandBuildingData : public ActionCardData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::DESTROY_EXPAND; }
    const std::optional<SoundData>& ApplySfx() const { return _applySfx; }

  private:
    std::optional<SoundData> _applySfx;
    BOOST_DESCRIBE_CLASS(DestroyExpandBuildingData, (ActionCardData), (), (), (_applySfx))
};

// Applies its modules when the run's inventory holds the item it consumes.
class ResourceBuffBuildingData : public ActionCardData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::RESOURCE_BUFF; }
    const InventoryItemData* ConsumeInventoryItem() const { return _consumeInventoryItem.Get(); }
    const std::string& NotEnoughResourceTipMessage() const { return _notEnoughResourceTipMessage; }
    UpgradeBuildingTargetType TargetType() const { return _targetType; }
    const std::optional<SoundData>& ApplySfx() const { return _applySfx; }
    const BuildingUpgradeModules& UpgradeModuleHolder() const { return _upgradeModuleHolder; }
    bool AcceptsBuildingData(const BaseBuildingData* data) const;
    // "Consume 3 Gold", then each module's line for that many items spent: stat lines grow with the
    // amount, other modules give their own text.
    std::vector<std::string> GetScaledDescription(int resourceAmount) const;

  private:
    Ref<InventoryItemData> _consumeInventoryItem;
    std::string _notEnoughResourceTipMessage;
    UpgradeBuildingTargetType _targetType = UpgradeBuildingTargetType::UNITS_AND_TOWERS;
    Ref<BaseBuildingData> _specificBuildingData;
    std::optional<SoundData> _applySfx;
    BuildingUpgradeModules _upgradeModuleHolder;
    BOOST_DESCRIBE_CLASS(ResourceBuffBuildingData, (ActionCardData), (), (),
                         (_consumeInventoryItem, _notEnoughResourceTipMessage, _targetType,
                          _specificBuildingData, _applySfx, _upgradeModuleHolder))
};

// Replaces a building by another kind, with its units count multiplied.
class ReforgeBuildingData : public ActionCardData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::REFORGE; }
    UpgradeBuildingTargetType TargetType() const { return _targetType; }
    const std::optional<SoundData>& ApplySfx() const { return _applySfx; }
    const BaseBuildingData* ReplacementBuildingData() const { return _replacementBuildingData.Get(); }
    float UnitsAmountMultiplier() const { return _unitsAmountMultiplier; }
    // Never a building that already is the replacement's kind; otherwise the filter's answer.
    bool CanTargetBuilding(const BaseBuildingData* data) const;
    std::vector<std::string> GetDescription() const;

  private:
    UpgradeBuildingTargetType _targetType = UpgradeBuildingTargetType::UNITS_ONLY;
    Ref<BaseBuildingData> _specificBuildingData;
    Ref<BaseBuildingData> _replacementBuildingData;
    float _unitsAmountMultiplier = 2;
    std::optional<SoundData> _applySfx;
    BOOST_DESCRIBE_CLASS(ReforgeBuildingData, (ActionCardData), (), (),
                         (_targetType, _specificBuildingData, _replacementBuildingData,
                          _unitsAmountMultiplier, _applySfx))
};

// Removes a building and puts copies of its card into the hand.
class DeconstructBuildingData : public ActionCardData {
  public:
    quorvane::BuildingType BuildingType() const override { return BuildingType::DECONSTRUCT; }
    UpgradeBuildingTargetType TargetType() const { return _targetType; }
    const std::optional<SoundData>& ApplySfx() const { return _applySfx; }
    std::int32_t CardsAmount() const { return _cardsAmount; }
    bool CanTargetBuilding(const BaseBuildingData* data) const;
    std::vector<std::string> GetDescription() const;

  private:
    UpgradeBuildingTargetType _targetType = UpgradeBuildingTargetType::TOWERS_ONLY;
    Ref<BaseBuildingData> _specificBuildingData;
    std::int32_t _cardsAmount = 2;
    std::optional<SoundData> _applySfx;
    BOOST_DESCRIBE_CLASS(DeconstructBuildingData, (ActionCardData), (), (),
                         (_targetType, _specificBuildingData, _cardsAmount, _applySfx))
};

}  // namespace quorvane
