#pragma once
// Whether the whole opening hand may be exchanged for new cards under the rewarded placement
// "cards_reroll_all". The offer is switched off: it locks as soon as anything is done with the opening
// hand and is never available, so the reroll-all button never shows.

#include "engine/base/event.h"

namespace quorvane {

class BuildingPlacementSystem;
class BuildingRepository;
class StageSystem;
class WaveSystem;

class RerollAllCardsSystem {
  public:
    static constexpr bool IS_FEATURE_ENABLED = false;
    // The first stage index at which the offer was to be made.
    static constexpr int MIN_STAGE_INDEX = 2;

    // The card-sale announcement, when the board sells cards.
    RerollAllCardsSystem(const StageSystem& stageSystem, WaveSystem& waveSystem,
                         BuildingPlacementSystem& buildingPlacementSystem,
                         BuildingRepository& buildingRepository, Event<>* onCardSold);

    Event<> OnAvailabilityChanged;

    bool IsAvailable() const { return _isAvailable; }
    void Dispose() { _connections.Clear(); }

  private:
    void Lock();
    void Recalculate();

    bool _isLocked = false;
    bool _isAvailable = false;
    Connections _connections;
};

}  // namespace quorvane
