#pragma once
// The level-up offers that the run's levels have earned, as the run's states show them between waves:
// whether any is pending, showing them one after another until the last is done, and the moment each
// offer's cards are on screen. The upgrades' presenter and its panel answer it.

#include "engine/base/event.h"

#include <functional>

namespace quorvane {

class ILevelUpOffers {
  public:
    virtual ~ILevelUpOffers() = default;
    virtual bool HasPendingLevelUps() const = 0;
    virtual void DisplayLevelUpUpgrades(std::function<void()> onComplete) = 0;
    virtual Event<>& OnUpgradesSpawned() = 0;
    // More offers earned outside the levels (a revive's).
    virtual void AddPendingUpgrades(int count) = 0;
};

}  // namespace quorvane
