#pragma once
// Every building card of the game (content/building_collections/), and the index by guid through which
// saved buildings find their cards again. The index is built on the first look-up, in list order, so a
// later card of a repeated guid wins.

#include "defs/buildings/building_types.h"
#include "engine/base/ordered_map.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class BaseBuildingData;

class BuildingDataCollection {
  public:
    const std::vector<Ref<BaseBuildingData>>& BuildingDataList() const { return _buildingDataList; }
    // Null when no card has the guid.
    const BaseBuildingData* GetByGuid(std::string_view guid) const;

  private:
    std::string _guid;
    std::string _folderPath;  // for authoring tools; never read in the game
    std::vector<Ref<BaseBuildingData>> _buildingDataList;
    mutable OrderedMap<std::string, const BaseBuildingData*> _guidToData;
    mutable bool _indexed = false;
    BOOST_DESCRIBE_CLASS(BuildingDataCollection, (), (), (), (_guid, _folderPath, _buildingDataList))
};

// Which building kinds a targeted card, a power-up or an in-run building upgrade may act on. A graveyard
// is no unit-spawn building here; mirrors, power-ups, resources and the castle match only ALL and
// RANDOM_UPGRADABLE.
struct UpgradeBuildingTargetFilter {
    static bool CanTarget(UpgradeBuildingTargetType targetType, const BaseBuildingData* buildingData,
                          const BaseBuildingData* specificBuildingData);
};

}  // namespace quorvane
