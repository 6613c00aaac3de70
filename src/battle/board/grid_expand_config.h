#pragma once
// What opening a locked slot costs and sounds like (content/grid_expand_configs/): the in-run item spent
// per slot and the sound of an opening.

#include "core/sound/sound_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace quorvane {

class InventoryItemData;

class GridExpandConfig {
  public:
    // Null while unset: nothing can be opened with items.
    const InventoryItemData* ExpandItemData() const { return _expandItemData.Get(); }
    const std::optional<SoundData>& ExpandSfx() const { return _expandSfx; }

  private:
    Ref<InventoryItemData> _expandItemData;
    std::optional<SoundData> _expandSfx;
    BOOST_DESCRIBE_CLASS(GridExpandConfig, (), (), (), (_expandItemData, _expandSfx))
};

}  // namespace quorvane
