#pragma once
// The runes a boss chest may offer (content/minigames/boss_chest/): an ordered list of in-run upgrades.
// The battle scene has its own, and the modifiers cohort config names the one that cohort B's players
// draw from; the reel of the rune pick panel shows the icons of the active one.

#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;

class BossChestUpgradeCollection {
  public:
    const std::string& Guid() const { return _guid; }
    const std::vector<Ref<BaseGameplayUpgrade>>& Upgrades() const { return _upgrades; }

  private:
    std::string _guid;
    std::vector<Ref<BaseGameplayUpgrade>> _upgrades;
    BOOST_DESCRIBE_CLASS(BossChestUpgradeCollection, (), (), (), (_guid, _upgrades))
};

}  // namespace quorvane
