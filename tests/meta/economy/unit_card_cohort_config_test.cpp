/*
 * Checks a cohort record read from the fixture's database: its video pack count per chest, and
 * display overrides that change what a catalogue item shows until they are cleared.
 */
#include "economy_fixture.h"

#include "defs/cards/unit_card_cohort_config.h"

namespace quorvane::test {
namespace {

class UnitCardCohortConfigTest : public EconomyTest {
  protected:
    // The result of Find is dereferenced unchecked, so the loaded content must hold this record.
    const UnitCardCohortConfig& Config() const {
        return *content.database.Find<UnitCardCohortConfig>("card_cohort.test");
    }
};

TEST_F(UnitCardCohortConfigTest, AChestsVideoPacksAreFoundOnlyForAListedChest) {
    EXPECT_EQ(Config().TryGetAdsCardPackAmount(*content.database.Find<ChestData>("chest.wood")), 3);
    const ChestData unlisted;
    // An unlisted chest gives no value rather than 0, so callers can tell the two apart.
    EXPECT_EQ(Config().TryGetAdsCardPackAmount(unlisted), std::nullopt);
}

TEST_F(UnitCardCohortConfigTest, ADisplayOverrideSwapsTitleAndIconUntilCleared) {
    const InventoryItemData& gems = *content.Item("item.gems");
    ASSERT_EQ(Config().InventoryDisplayOverrides().size(), 1u);
    const InventoryItemDisplayOverride& look = Config().InventoryDisplayOverrides()[0];
    look.Apply();
    EXPECT_EQ(gems.Title(), "");  // an empty title is an override too
    EXPECT_EQ(gems.Icon().name, "icons/shards");
    look.Clear();
    EXPECT_EQ(gems.Title(), "gems");
    EXPECT_EQ(gems.Icon().name, "icons/gems");
}

}  // namespace
}  // namespace quorvane::test
