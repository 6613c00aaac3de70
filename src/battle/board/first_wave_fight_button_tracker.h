#pragma once
// Holds the Fight button back at the start of a stage: in its first wave (the first two of the very first
// stage) the button shows only once the player has nothing left to place, so that a new player does not
// start a fight with cards in hand. Later it always shows. It recounts on every change of the hand, of
// the board's buildings and of the empty-slot flag, and announces only changes.

#include "battle/board/fight_button_rule.h"
#include "engine/base/event.h"

namespace quorvane {

class BuildingPlacementHand;
class BuildingRepository;
class BuildingSlotGrid;
class IRoundEventProvider;
class PlaceableCardChecker;
class StageSystem;

class FirstWaveFightButtonTracker final : public IFightButtonRule {
  public:
    // The round provider is the wave driver, whose round is its wave index.
    FirstWaveFightButtonTracker(BuildingPlacementHand& placementHand, BuildingSlotGrid& slotGrid,
                                BuildingRepository& buildingRepository, const IRoundEventProvider& waveSystem,
                                const StageSystem& stageSystem,
                                const PlaceableCardChecker& placeableCardChecker);

    Event<> OnCanShowFightButtonChanged;

    bool CanShowFightButton() const override { return _canShowFightButton; }
    Event<>& CanShowFightButtonChanged() override { return OnCanShowFightButtonChanged; }
    void Dispose() { _connections.Clear(); }

  private:
    void Recalculate();

    const IRoundEventProvider& _waveSystem;
    const StageSystem& _stageSystem;
    const PlaceableCardChecker& _placeableCardChecker;
    bool _canShowFightButton = false;
    Connections _connections;
};

}  // namespace quorvane
