#pragma once
// What the level-up offers need of the battle's views: open the upgrades panel, which shows the offer on
// display and calls back once it has closed, and have it reroll its cards (it clears them, waits its
// reroll delay, asks for a new offer and shows it), and hear when an offer's cards are on screen. The
// battle scene's navigation supplies it.

#include "engine/base/event.h"

#include <functional>

namespace quorvane {

class IUpgradesPanelNavigation {
  public:
    virtual ~IUpgradesPanelNavigation() = default;
    virtual void OpenUpgradesPanel(std::function<void()> onClosed) = 0;
    virtual void RerollUpgrades() = 0;
    virtual Event<>& OnUpgradesSpawned() = 0;
};

}  // namespace quorvane
