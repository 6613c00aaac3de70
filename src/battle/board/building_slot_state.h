#pragma once
// What may happen on a slot of the board, as its view shows it and card play reads it. An open empty slot
// rests at DEFAULT and an occupied one at DISABLED; while a card is picked up every open slot says what
// the card can do there; ring slots stay LOCKED until opened, and LOCKED_EXPAND marks those that can be
// opened now. The values are fixed, since views and tutorials key on them.

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

enum class BuildingSlotState : std::int32_t {
    DEFAULT = 0,
    // Holds a building; in placement mode also an open slot where the picked-up card can do nothing.
    DISABLED = 1,
    PLACEMENT_AVAILABLE = 2,
    UPGRADE_AVAILABLE = 3,
    // Shown as affected by the card being previewed.
    NEIGHBOR_HIGHLIGHTED = 4,
    LOCKED = 5,
    LOCKED_EXPAND = 6,
};
BOOST_DESCRIBE_ENUM(BuildingSlotState, DEFAULT, DISABLED, PLACEMENT_AVAILABLE, UPGRADE_AVAILABLE,
                    NEIGHBOR_HIGHLIGHTED, LOCKED, LOCKED_EXPAND)

inline bool IsLockedState(BuildingSlotState state) {
    return state == BuildingSlotState::LOCKED || state == BuildingSlotState::LOCKED_EXPAND;
}

}  // namespace quorvane
