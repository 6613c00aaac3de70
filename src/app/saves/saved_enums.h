#pragma once
// Enumerations that the progress records store by value: the stage mode and the rarity come from their
// owners; the claim state of stage chests waits here for the stage chests.

#include "defs/items/rarity.h"
#include "meta/stages/stage_mode.h"

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

// The claim state of stage chests and of the other reward tracks.
enum class StageChestState : std::int32_t { LOCKED = 0, UNLOCKED = 1, CLAIMED = 2 };
BOOST_DESCRIBE_ENUM(StageChestState, LOCKED, UNLOCKED, CLAIMED)

}  // namespace quorvane
