#pragma once
// The display state of a board's buildings, set for the whole board at once by the run: the placement
// look between fights and the fight look during one. DEFAULT exists as a value only.

#include <cstdint>

namespace quorvane {

enum class BuildingState : std::int32_t { DEFAULT = 0, BUILDING_PLACEMENT = 1, FIGHT = 2 };

}  // namespace quorvane
