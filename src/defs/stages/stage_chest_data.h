#pragma once
// One chest tier of a stage: the share of the castle's health a win must keep to unlock it, its look and
// its rewards, with the two labels formed from the threshold. The claim state is kept by the stage chest
// system; the same three states serve the other reward tracks (arena milestones and pass tiers).

#include "defs/items/reward.h"
#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class StageChestState : std::int32_t { LOCKED = 0, UNLOCKED = 1, CLAIMED = 2 };
BOOST_DESCRIBE_ENUM(StageChestState, LOCKED, UNLOCKED, CLAIMED)

// One mode's tiers by stage index, each stage's in tier order, for the stages whose tiers were built: what
// the stage chests give to the game record at a save (GetAllChestStates) and take back at a load.
using StageChestStateMap = OrderedMap<int, std::vector<StageChestState>>;

// The chest's look.
enum class StageChestType : std::int32_t { Default = 0, Gold = 1, Dark = 2, Legendary = 3 };
BOOST_DESCRIBE_ENUM(StageChestType, Default, Gold, Dark, Legendary)

struct StageChestConstants {
    static constexpr std::string_view HP_SHORT_MESSAGE = "Cleared at\n{0}%";
    static constexpr std::string_view HP_LONG_MESSAGE = "Complete with {0}%+ HP to claim";
    static constexpr std::string_view CLEARED_SHORT_MESSAGE = "Cleared";
    static constexpr std::string_view PERFECT_SHORT_MESSAGE = "Perfectly\nCleared";
};

class StageChestData {
  public:
    // 0.5 is half the castle's health left, 1 an untouched castle.
    float CastleHPPercent() const { return _castleHPPercent; }
    StageChestType ChestType() const { return _chestType; }
    // A new list on every read, in authored order.
    quorvane::Rewards Rewards() const { return ToRewards(_rewards); }
    const std::vector<RewardData>& RewardsData() const { return _rewards; }

    // "Cleared" at 0 or less, "Perfectly\nCleared" at 1 or more, otherwise the threshold in percent.
    std::string GetShortMessage() const;
    std::string GetLongMessage() const;

    // For authoring tools and tests.
    void SetCastleHPPercent(float value) { _castleHPPercent = value; }

  private:
    float _castleHPPercent = 0.0f;
    StageChestType _chestType = StageChestType::Default;
    std::vector<RewardData> _rewards;
    BOOST_DESCRIBE_CLASS(StageChestData, (), (), (), (_castleHPPercent, _chestType, _rewards))
};

}  // namespace quorvane
