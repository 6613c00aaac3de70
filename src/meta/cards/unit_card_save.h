#pragma once
// The unit cards' save file, "UnitCards": the state of every card that cannot be worked out again, keyed by
// the card's guid in the order the collection held them, and the cards whose unlock screen has not been
// shown yet, in arrival order. Hero links and alerts are rebuilt at load.

#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct UnitCardItemSave {
    std::int32_t Level = 0;  // 0-based
    bool IsUnlocked = false;
    bool IsNew = false;
    bool IsNewGameplay = false;
    bool IsRewardCollected = false;
    // The card's runes unlocked but not yet seen. Older files may hold null, which reads as none.
    std::optional<std::vector<std::string>> NewRuneGuids = std::vector<std::string>{};
    bool operator==(const UnitCardItemSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(UnitCardItemSave, (),
                      (Level, IsUnlocked, IsNew, IsNewGameplay, IsRewardCollected, NewRuneGuids))

struct UnitCardSave {
    OrderedMap<std::string, UnitCardItemSave> Items;  // by unit card guid
    std::vector<std::string> PendingUnlockGuids;
    bool operator==(const UnitCardSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(UnitCardSave, (), (Items, PendingUnlockGuids))

}  // namespace quorvane
