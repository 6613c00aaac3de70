#pragma once
// The heroes' save file, "HeroSave": the state of every hero that cannot be worked out again, keyed by the
// hero's guid in the order the collection held them, the active heroes in slot order, and the heroes whose
// unlock screen has not been shown yet, in arrival order. Active flags and alerts are rebuilt at load.

#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct HeroItemSave {
    std::int32_t Level = 0;  // 0-based
    bool IsUnlocked = false;
    bool IsNew = false;
    bool IsRewardCollected = false;
    bool operator==(const HeroItemSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(HeroItemSave, (), (Level, IsUnlocked, IsNew, IsRewardCollected))

struct HeroSave {
    OrderedMap<std::string, HeroItemSave> Items;  // by hero guid
    std::vector<std::string> ActiveHeroGuids;     // index = slot
    std::vector<std::string> PendingUnlockGuids;
    bool operator==(const HeroSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(HeroSave, (), (Items, ActiveHeroGuids, PendingUnlockGuids))

}  // namespace quorvane
