#pragma once
// The rune pick panel as the run's rules reach it, which the battle scene's view answers (auto-play's
// navigation answers it at once): the moment its cards exist and the moment they can be picked, the offer
// shown, a pick as a tap would make it, a new offer, and closing.

#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;

class IBossChestUpgradesPanel {
  public:
    virtual ~IBossChestUpgradesPanel() = default;
    virtual Event<>& OnUpgradesSpawned() = 0;
    virtual Event<>& OnUpgradesRevealed() = 0;
    virtual Event<>& OnUpgradeSelected() = 0;
    virtual const std::vector<const BaseGameplayUpgrade*>& Upgrades() const = 0;
    // Nothing when no card shows the rune.
    virtual void SelectUpgrade(const BaseGameplayUpgrade& rune) = 0;
    virtual void RerollUpgrades() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace quorvane
