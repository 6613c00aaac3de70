#pragma once
// The pictures of a stage chest in each of its claim states, one set per chest look. The menu scene
// authors the sets; a tier element picks the set of its chest's look.

#include "defs/stages/stage_chest_data.h"
#include "engine/content/asset_names.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class StageChestSpriteSet {
  public:
    StageChestSpriteSet() = default;
    StageChestSpriteSet(SpriteName locked, SpriteName unlocked, SpriteName claimed)
        : _lockedSprite(std::move(locked)),
          _unlockedSprite(std::move(unlocked)),
          _claimedSprite(std::move(claimed)) {}

    const SpriteName& Sprite(StageChestState state) const {
        switch (state) {
            case StageChestState::UNLOCKED:
                return _unlockedSprite;
            case StageChestState::CLAIMED:
                return _claimedSprite;
            case StageChestState::LOCKED:
                break;
        }
        return _lockedSprite;
    }

  private:
    SpriteName _lockedSprite, _unlockedSprite, _claimedSprite;
    BOOST_DESCRIBE_CLASS(StageChestSpriteSet, (), (), (), (_lockedSprite, _unlockedSprite, _claimedSprite))
};

class StageChestSpriteSetEntry {
  public:
    StageChestSpriteSetEntry() = default;
    StageChestSpriteSetEntry(StageChestType chestType, StageChestSpriteSet spriteSet)
        : _chestType(chestType), _spriteSet(std::move(spriteSet)) {}

    StageChestType ChestType() const { return _chestType; }
    const StageChestSpriteSet& SpriteSet() const { return _spriteSet; }

  private:
    StageChestType _chestType = StageChestType::Default;
    StageChestSpriteSet _spriteSet;
    BOOST_DESCRIBE_CLASS(StageChestSpriteSetEntry, (), (), (), (_chestType, _spriteSet))
};

using StageChestSpriteSets = std::vector<StageChestSpriteSetEntry>;

}  // namespace quorvane
