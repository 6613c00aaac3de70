#pragma once
// Enumerations that the progress records store by value. Their owners (stages, stage chests, items) are
// not written yet; whichever lands first takes them over, and the values here are what the files hold.

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

enum class StageModeType : std::int32_t { NORMAL = 0, HARD = 1 };
BOOST_DESCRIBE_ENUM(StageModeType, NORMAL, HARD)

// The claim state of stage chests and of the other reward tracks.
enum class StageChestState : std::int32_t { LOCKED = 0, UNLOCKED = 1, CLAIMED = 2 };
BOOST_DESCRIBE_ENUM(StageChestState, LOCKED, UNLOCKED, CLAIMED)

// Also the index of per-rarity tables.
enum class RarityType : std::int32_t { NONE = -1, COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };
BOOST_DESCRIBE_ENUM(RarityType, NONE, COMMON, RARE, EPIC, LEGENDARY)

}  // namespace quorvane
