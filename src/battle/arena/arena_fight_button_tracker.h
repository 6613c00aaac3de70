#pragma once
// When the arena's placement panel may show its Fight button: in the first round only once no card of the
// hand can be placed, so the opening cards all go onto the board; from the second round on always. It
// recounts on every change of the hand, of the board's buildings, of the empty-slot flag and of the round,
// and announces only changes.

#include "battle/board/fight_button_rule.h"
#include "engine/base/event.h"

namespace quorvane {

class ArenaWaveSystem;
class BuildingPlacementHand;
class BuildingRepository;
class BuildingSlotGrid;
class PlaceableCardChecker;

class ArenaFightButtonTracker final : public IFightButtonRule {
  public:
    static constexpr int MAX_FORCED_PLACEMENT_ROUND = 0;

    ArenaFightButtonTracker(BuildingPlacementHand& placementHand, BuildingSlotGrid& slotGrid,
                            BuildingRepository& buildingRepository, ArenaWaveSystem& arenaWaveSystem,
                            const PlaceableCardChecker& placeableCardChecker);
    ArenaFightButtonTracker(const ArenaFightButtonTracker&) = delete;
    ArenaFightButtonTracker& operator=(const ArenaFightButtonTracker&) = delete;

    bool CanShowFightButton() const override { return _canShowFightButton; }
    Event<>& CanShowFightButtonChanged() override { return OnCanShowFightButtonChanged; }
    void Recalculate();
    void SetCanShowFightButton(bool value);
    void Dispose() { _connections.Clear(); }

    Event<> OnCanShowFightButtonChanged;

  private:
    ArenaWaveSystem& _arenaWaveSystem;
    const PlaceableCardChecker& _placeableCardChecker;
    bool _canShowFightButton = false;
    Connections _connections;
};

}  // namespace quorvane
