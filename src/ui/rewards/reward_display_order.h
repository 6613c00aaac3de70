#pragma once
// How the reward views order and place what they show. Pure functions, so that the rules are tested
// apart from the drawing.

#include "ui/rewards/shown_reward.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorvane {

// Experience first, then the listed items in the list's order, then unit-card materials, then the rest;
// equal priorities keep their given order.
std::vector<ShownReward> SortByDisplayPriority(std::vector<ShownReward> rewards,
                                               const std::vector<std::string>& displayPriorityItems);

// Which layout of the special overlay shows a claim, and how many of its rewards appear. Entry k is meant
// to hold k + 1 places; a claim never shows more than six, nor more places than the chosen entry has.
// Every reward is granted whatever is shown.
struct SpecialRewardPlacement {
    std::size_t entry = 0;
    std::size_t shown = 0;
};
inline constexpr std::size_t kMaxSpecialRewards = 6;
SpecialRewardPlacement PlaceSpecialRewards(std::size_t rewardCount,
                                           const std::vector<std::size_t>& entrySizes);

}  // namespace quorvane
