/*
 * Answers a card's display and level questions from its optional parts: name, text and icon are
 * fetched from the linked in-run card on each call, and the level answers depend on which level-up
 * assets are set.
 */
#include "defs/buildings/base_building_data.h"

#include "defs/upgrades/building_upgrades.h"

namespace quorvane {

BaseBuildingData::~BaseBuildingData() = default;

std::string BaseBuildingData::Name() const {
    const quorvane::AddBuildingUpgrade* card = AddBuildingUpgrade();
    return card != nullptr ? card->Name() : _guid;
}

std::string BaseBuildingData::Description() const {
    const quorvane::AddBuildingUpgrade* card = AddBuildingUpgrade();
    return card != nullptr ? card->Description() : std::string();
}

SpriteName BaseBuildingData::Icon() const {
    const quorvane::AddBuildingUpgrade* card = AddBuildingUpgrade();
    return card != nullptr ? card->Icon() : SpriteName{};
}

int BaseBuildingData::MaxLevelIndex() const {
    // Level 3 is tested first, so a card with only that asset still reports 2, while GetLevelUp(1)
    // gives null.
    if (_level3LevelUp)
        return 2;
    return _level2LevelUp ? 1 : 0;
}

const ModularBuildingLevelUp* BaseBuildingData::GetLevelUp(int levelIndex) const {
    switch (levelIndex) {
        case 1:
            return Level2LevelUp();
        case 2:
            return Level3LevelUp();
        default:
            return nullptr;
    }
}

}  // namespace quorvane
