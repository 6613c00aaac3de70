#pragma once
// The talents' save file, "TalentsSave": the level and unlock of every talent, keyed by the talent's guid in
// collection order, how far the authored first-draw order has been handed out, and the paid draws, which
// set the next price.

#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace quorvane {

struct TalentSave {
    std::int32_t LevelIndex = 0;
    bool IsUnlocked = false;
    bool operator==(const TalentSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(TalentSave, (), (LevelIndex, IsUnlocked))

struct TalentCollectionSave {
    OrderedMap<std::string, TalentSave> Items;  // by talent guid
    std::int32_t FirstUnlockOrderIndex = 0;
    std::int32_t TotalDrawCount = 0;
    bool operator==(const TalentCollectionSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(TalentCollectionSave, (), (Items, FirstUnlockOrderIndex, TotalDrawCount))

}  // namespace quorvane
