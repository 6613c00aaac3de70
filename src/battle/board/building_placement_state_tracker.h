#pragma once
// What the placement panels and the building info show while a card is dragged: nothing picked up, a
// card picked up, or a card over a building it would act on. It follows the hand's selection and the slot
// the dragged card is over, as the slot views report it, and announces only changes.

#include "engine/base/event.h"

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

class BuildingPlacementHand;
class BuildingSlot;

enum class BuildingInfoStatus : std::int32_t {
    NONE = 0,
    // A card is picked up and not over a slot where it would act on a building.
    PLACEMENT = 1,
    // A card is picked up over an UPGRADE_AVAILABLE slot.
    UPGRADE = 2,
};
BOOST_DESCRIBE_ENUM(BuildingInfoStatus, NONE, PLACEMENT, UPGRADE)

class BuildingPlacementStateTracker {
  public:
    explicit BuildingPlacementStateTracker(BuildingPlacementHand& placementHand);

    Event<BuildingInfoStatus> OnPlacementStateChanged;

    BuildingSlot* CurrentSlot() const { return _currentSlot; }
    BuildingInfoStatus CurrentStatus() const { return _currentState; }

    void NotifySlotEntered(BuildingSlot& slot);
    // Whichever slot is passed, the card is over none now.
    void NotifySlotExited(BuildingSlot& slot);

  private:
    void UpdateStatus();

    BuildingPlacementHand& _placementHand;
    BuildingSlot* _currentSlot = nullptr;
    BuildingInfoStatus _currentState = BuildingInfoStatus::NONE;
    Connection _selectionConnection;
};

}  // namespace quorvane
