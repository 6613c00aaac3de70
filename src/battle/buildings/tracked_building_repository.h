#pragma once
// The board's buildings as the damage statistics see them: the building repository's list and its
// announcements, passed on.

#include "battle/trackers/tracked_buildings.h"
#include "engine/base/event.h"

namespace quorvane {

class BuildingRepository;

class TrackedBuildingRepository : public ITrackedBuildingRepository {
  public:
    explicit TrackedBuildingRepository(BuildingRepository& buildingRepository);

    Event<ITrackedBuilding&>& OnBuildingAdded() override { return _onAdded; }
    Event<ITrackedBuilding&>& OnBuildingRemoved() override { return _onRemoved; }
    std::vector<ITrackedBuilding*> Buildings() const override;

  private:
    BuildingRepository& _buildingRepository;
    Event<ITrackedBuilding&> _onAdded;
    Event<ITrackedBuilding&> _onRemoved;
    Connections _connections;
};

}  // namespace quorvane
