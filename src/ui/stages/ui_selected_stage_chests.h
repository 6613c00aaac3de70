#pragma once
// The home page's chest row: the chest tiers of the selected stage in the current mode, following the
// selection, the mode and every change of the chests' states.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class StageChestSystem;
class StageSystem;
class UIStageChestGroupElement;

class UISelectedStageChests : public Component {
  public:
    UISelectedStageChests(UIStageChestGroupElement& row, StageSystem& stageSystem,
                          StageChestSystem& stageChestSystem)
        : _row(row), _stageSystem(stageSystem), _stageChestSystem(stageChestSystem) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Bind();

    UIStageChestGroupElement& _row;
    StageSystem& _stageSystem;
    StageChestSystem& _stageChestSystem;
    Connections _connections;
};

}  // namespace quorvane
