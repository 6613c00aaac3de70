#pragma once
// What the damage statistics need of the board: its buildings in placement order, each with its card,
// its identity as a target and as a source of hits, and the hits it takes; and the board's announcements
// of a building placed and removed. The board supplies both.

#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class BaseBuildingData;
class Damage;
class IDamageable;

class ITrackedBuilding {
  public:
    virtual ~ITrackedBuilding() = default;
    virtual const BaseBuildingData& BuildingData() const = 0;
    virtual IDamageable& Damageable() = 0;
    // Raised after the hit has been taken, with its actual damage.
    virtual Event<Damage&>& OnDamageReceived() = 0;
};

class ITrackedBuildingRepository {
  public:
    virtual ~ITrackedBuildingRepository() = default;
    virtual Event<ITrackedBuilding&>& OnBuildingAdded() = 0;
    virtual Event<ITrackedBuilding&>& OnBuildingRemoved() = 0;
    virtual std::vector<ITrackedBuilding*> Buildings() const = 0;
};

}  // namespace quorvane
