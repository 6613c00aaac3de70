#pragma once
// The game-speed switch's authored settings (content/speed_up_configs/): how fast the accelerated speed
// runs, and the item whose possession unlocks it on every stage without a video.

#include "defs/items/inventory_item_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class SpeedUpConfig {
  public:
    float AcceleratedTimeScale() const { return _acceleratedTimeScale; }
    // Null when none is authored: acceleration is then unlocked stage by stage only.
    const InventoryItemData* UnlimitedSpeedUpItemData() const { return _unlimitedSpeedUpItemData.Get(); }

  private:
    std::string _guid;
    float _acceleratedTimeScale = 1.5f;
    Ref<InventoryItemData> _unlimitedSpeedUpItemData;
    BOOST_DESCRIBE_CLASS(SpeedUpConfig, (), (), (), (_guid, _acceleratedTimeScale, _unlimitedSpeedUpItemData))
};

}  // namespace quorvane
