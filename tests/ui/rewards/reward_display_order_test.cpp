/*
 * Checks the order in which rewards are displayed and the choice of a layout for the special
 * overlay. Both are plain functions over values, so no scene is needed.
 */
#include "ui/rewards/reward_display_order.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(RewardDisplayOrder, ExperienceThenTheListThenMaterialsThenTheRestInTheirOrder) {
    const std::vector<ShownReward> rewards{{"item.gold", "", "", 10},
                                           {"item.dust", "", "", 5, ShownItemKind::UnitCardMaterial},
                                           {"item.xp", "", "", 50, ShownItemKind::Experience},
                                           {"item.gem", "", "", 3},
                                           {"item.key", "", "", 1},
                                           {"item.ticket", "", "", 1}};
    std::vector<std::string> order;
    // Gold comes before the gem in the input, but the list names the gem first and so decides
    // between them. Experience and the material are placed by their kind, and key and ticket,
    // which no rule covers, keep their input order.
    for (const ShownReward& reward : SortByDisplayPriority(rewards, {"item.gem", "item.gold"}))
        order.push_back(reward.itemGuid);
    EXPECT_EQ(order, (std::vector<std::string>{"item.xp", "item.gem", "item.gold", "item.dust", "item.key",
                                               "item.ticket"}));
}

TEST(RewardDisplayOrder, TheSpecialOverlayShowsNoMoreThanItsLayoutHas) {
    struct Case {
        std::size_t rewards;
        // The number of places in each layout. The expected entry is an index into this list, so 3
        // rewards choose entry 2.
        std::vector<std::size_t> entries;
        std::size_t entry, shown;
    };
    // The entry is bounded by the number of layouts and the shown count by that layout's places: 4
    // rewards over {1, 2, 2} take entry 2 and show 2. When nothing is shown, entry 0 names no
    // usable layout, as the empty list in the last row makes plain.
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6}, 0, 0},
        {3, {1, 2, 3, 4, 5, 6}, 2, 3},
        {8, {1, 2, 3, 4, 5, 6}, 5, 6},  // six at most
        {5, {1, 2, 3}, 2, 3},           // fewer layouts than rewards: the last one's three places
        {4, {1, 2, 2}, 2, 2},           // a layout short of its places shows what it has
        {2, {}, 0, 0},
    };
    for (const Case& c : cases) {
        const SpecialRewardPlacement placement = PlaceSpecialRewards(c.rewards, c.entries);
        EXPECT_EQ(placement.entry, c.entry)
            << c.rewards << " rewards over " << c.entries.size() << " layouts";
        EXPECT_EQ(placement.shown, c.shown)
            << c.rewards << " rewards over " << c.entries.size() << " layouts";
    }
}

}  // namespace
}  // namespace quorvane
