#pragma once
// A resource building plays its grant when the processing phase's resource pass credits its card's item
// to the run inventory: pop, flash, sound and a resource line over it. The pass does the crediting.

#include "battle/buildings/base_building.h"
#include "core/sound/sound_data.h"

#include <memory>
#include <optional>

namespace quorvane {

class ResourceBuildingData;

class ResourceBuilding : public BaseBuilding {
  public:
    void Construct(const ResourceBuildingData& data, std::unique_ptr<BuildingRuntime> runtime);
    void GrantResource();

    const quorvane::ResourceBuildingData* ResourceBuildingData() const { return _resourceBuildingData; }

  private:
    std::optional<SoundData> _grantSound;
    const quorvane::ResourceBuildingData* _resourceBuildingData = nullptr;
    BOOST_DESCRIBE_CLASS(ResourceBuilding, (BaseBuilding), (), (), (_grantSound))
};

}  // namespace quorvane
