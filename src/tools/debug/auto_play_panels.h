#pragma once
// What auto-play needs of the battle scene's upgrades panel: the moment an offer's cards are on screen,
// closing the panel once the last pick is made (which runs the panel's closing callback and lets the run go
// on), and whether an offer is open at all; and the same of the mystery card shop. The battle scene's
// navigation answers it.

#include "engine/base/event.h"

namespace quorvane {

class IAutoPlayPanels {
  public:
    virtual ~IAutoPlayPanels() = default;
    virtual Event<>& OnUpgradesSpawned() = 0;
    virtual void CloseUpgradesPanel() = 0;
    virtual bool IsUpgradesPanelOpen() const = 0;

    // The mystery card shop: raised once it is open, whoever opened it; closing claims what it holds.
    virtual Event<>& OnMysteryCardShopOpened() = 0;
    virtual void CloseMysteryCardShopPanel() = 0;
    virtual bool IsMysteryCardShopPanelOpen() const = 0;
};

}  // namespace quorvane
