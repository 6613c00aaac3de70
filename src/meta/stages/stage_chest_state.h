#pragma once
// The claim state of a stage chest tier, which the arena's rating milestones and pass tiers share. A tier
// moves from locked to unlocked to claimed and never back; the game record stores the states by value.

#include "engine/base/ordered_map.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <vector>

namespace quorvane {

enum class StageChestState : std::int32_t { LOCKED = 0, UNLOCKED = 1, CLAIMED = 2 };
BOOST_DESCRIBE_ENUM(StageChestState, LOCKED, UNLOCKED, CLAIMED)

// One mode's tiers by stage index, each stage's in tier order, for the stages whose tiers were built: what
// the stage chests give to the game record at a save (GetAllChestStates) and take back at a load.
using StageChestStateMap = OrderedMap<int, std::vector<StageChestState>>;

}  // namespace quorvane
