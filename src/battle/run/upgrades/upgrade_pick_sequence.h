#pragma once
// A sequence of picks as the upgrades panel and its buttons run it: the panel applied one pick, whether
// picks remain, the reroll of the offer on screen, and the count of picks still owed. The stage's
// level-up presenter and the arena's round presenter answer it.

#include "engine/base/event.h"

#include <cstdint>

namespace quorvane {

class IUpgradePickSequence {
  public:
    virtual ~IUpgradePickSequence() = default;
    // The panel applied one pick.
    virtual void OnUpgradeApplied() = 0;
    virtual bool HasMorePendingUpgrades() const = 0;
    virtual std::int32_t PendingUpgradesCount() const = 0;
    // The reroll button: the panel rerolls its cards, and asks for the new offer through RerollThreeUpgrades.
    virtual void RerollCurrentUpgrades() = 0;
    virtual void RerollThreeUpgrades() = 0;
    // After each pick, with the picks still owed.
    virtual Event<std::int32_t>& PendingUpgradesCountChanged() = 0;
};

}  // namespace quorvane
