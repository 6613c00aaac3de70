#pragma once
// The stat-change displays over a board's buildings that still have something to show, so that a run
// state can wait until every floating stat text has finished.

#include <vector>

namespace quorvane {

class BuildingRepository;
class IBuildingStatChangeDisplay;

class BuildingStatDisplayCollector {
  public:
    // In the repository's order: the first display below each building, kept when it has queued changes.
    static std::vector<IBuildingStatChangeDisplay*> CollectDisplaysWithPendingChanges(
        const BuildingRepository& buildingRepository);
};

}  // namespace quorvane
