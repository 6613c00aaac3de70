#pragma once
// A building card that can enter the hand during a run (content/buildings/<name>.json; "$type" picks the
// card's class, and the class is the card's kind). Building cards place a building on an empty slot;
// action cards place nothing and act on a building that stands. Every card names the in-run card that
// puts it into the hand, which in turn gives it its name, text and icon, and may name what the building
// gains at levels 2 and 3. Saves name a card by its guid.

#include "defs/buildings/building_types.h"
#include "defs/buildings/modular_building_level_up.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace quorvane {

class AddBuildingUpgrade;
class UniqueBonusHolder;
struct NodeTemplate;

class BaseBuildingData {
  public:
    virtual ~BaseBuildingData() = 0;

    const std::string& Guid() const { return _guid; }
    // The card's, or the guid without a card.
    std::string Name() const;
    // The card's; empty without a card.
    std::string Description() const;
    SpriteName Icon() const;
    // Null while unset.
    const quorvane::AddBuildingUpgrade* AddBuildingUpgrade() const { return _addBuildingUpgrade.Get(); }
    // Enemies never target a building that is not.
    bool IsTargetable() const { return _isTargetable; }
    // Null when the card has none.
    const ModularBuildingLevelUp* Level2LevelUp() const {
        return _level2LevelUp ? &*_level2LevelUp : nullptr;
    }
    const ModularBuildingLevelUp* Level3LevelUp() const {
        return _level3LevelUp ? &*_level3LevelUp : nullptr;
    }
    bool IsUpgradeable() const { return _level2LevelUp.has_value(); }
    // 2 with a level-3 asset (with or without a level-2 one), 1 with a level-2 asset alone, else 0.
    int MaxLevelIndex() const;
    // What reaching the level index gives: index 1 is level 2, index 2 level 3; null for any other.
    const ModularBuildingLevelUp* GetLevelUp(int levelIndex) const;
    // The building's picture on the board; empty for action cards.
    const SpriteName& Sprite() const { return _sprite; }

    // The template of the building the card places; null for action cards.
    virtual const NodeTemplate* Template() const = 0;
    virtual quorvane::BuildingType BuildingType() const = 0;
    // Null when the building has no unique bonus.
    virtual const UniqueBonusHolder* UniqueBonus() const { return nullptr; }
    // Whether a standing building is affected by this card only while it has an empty neighbour slot.
    virtual bool RequiresAdjacencyToAffect() const { return true; }

  private:
    std::string _guid;
    Ref<quorvane::AddBuildingUpgrade> _addBuildingUpgrade;
    bool _isTargetable = true;
    std::optional<ModularBuildingLevelUp> _level2LevelUp;
    std::optional<ModularBuildingLevelUp> _level3LevelUp;
    SpriteName _sprite;
    BOOST_DESCRIBE_CLASS(BaseBuildingData, (), (), (),
                         (_guid, _addBuildingUpgrade, _isTargetable, _level2LevelUp, _level3LevelUp, _sprite))
};

}  // namespace quorvane
