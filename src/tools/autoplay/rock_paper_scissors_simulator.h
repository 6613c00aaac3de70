#pragma once
// Plays the hand game by itself while auto-play runs: whenever the run inventory changes and a round can
// be paid or a locked slot opened, it plays every round the currency allows, crediting each outcome at
// once, and then spends every expand item on a locked slot next to an open one. The passes run a frame
// after the change, on real time, so they never run inside the write that triggered them.

#include "battle/board/grid_position.h"
#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class BuildingSlotGrid;
class GameplayInventorySystem;
class GridExpandSystem;
class RockPaperScissorsSystem;
class TweenRunner;

class RockPaperScissorsSimulator {
  public:
    RockPaperScissorsSimulator(RockPaperScissorsSystem& rockPaperScissors, GridExpandSystem& gridExpandSystem,
                               GameplayInventorySystem& inventory, BuildingSlotGrid& grid,
                               TweenRunner& tweens);
    RockPaperScissorsSimulator(const RockPaperScissorsSimulator&) = delete;
    RockPaperScissorsSimulator& operator=(const RockPaperScissorsSimulator&) = delete;

    void Initialize();
    void Dispose();

    // Both passes now.
    void ProcessImmediate();

  private:
    void OnInventoryChanged();
    void PlayAll();

    RockPaperScissorsSystem& _rockPaperScissors;
    GridExpandSystem& _gridExpandSystem;
    GameplayInventorySystem& _inventory;
    BuildingSlotGrid& _grid;
    TweenRunner& _tweens;
    bool _isProcessing = false;
    TweenHandle _pending;
    Connections _connections;
};

// Opens locked slots next to open ones, drawn on the "rps" channel, while expand items are held.
void ExpandEveryReachableSlot(BuildingSlotGrid& grid, GridExpandSystem& gridExpandSystem);

}  // namespace quorvane
