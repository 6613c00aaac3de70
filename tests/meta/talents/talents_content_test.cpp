// The game's talents as authored, and the rules that the content check puts on a talent collection.

#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/items_kinds.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/gfx/rig_record.h"
#include "meta/stats/base_modifier.h"
#include "meta/stats/stats_kinds.h"
#include "meta/talents/talent_collection_config.h"
#include "meta/talents/talent_data.h"
#include "meta/talents/talents_kinds.h"
#include "talent_world.h"

#include <gmock/gmock.h>
#include "defs/game_definitions.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(TalentsContentTest, TheGameHasOneCollectionWhoseTalentsAllReachTheCap) {
    KindRegistry kinds;
    ContentDatabase game(kinds);
    RegisterRigKinds(kinds);
    RegisterItemsKinds(kinds);
    RegisterUnitsKinds(kinds);
    // A purchase may sell a hero.
    RegisterCardsKinds(kinds);
    RegisterStatsKinds(kinds);
    RegisterTalentsKinds(kinds);
    game.Load(QUORVANE_TEST_CONTENT);
    ASSERT_TRUE(ErrorsBelowTheBattle(game).empty()) << ToString(game.Errors());
    // Load errors and broken talent rules are reported separately, so both lists have to be empty.
    EXPECT_THAT(CheckTalentsRules(game), IsEmpty());
    ASSERT_EQ(game.All<TalentCollectionConfig>().size(), 1u);
    const TalentCollectionConfig& config = *game.All<TalentCollectionConfig>().front();

    const std::vector<const BaseTalentData*> talents = config.GetCollection();
    EXPECT_GE(talents.size(), 16u);
    // The rules checked above reject repeats, so equal counts mean that no authored talent was
    // left out of the collection.
    EXPECT_EQ(talents.size(), game.All<BaseTalentData>().size()) << "every authored talent can be drawn";
    std::set<RarityType> rarities;
    for (const BaseTalentData* talent : talents) {
        ASSERT_NE(talent, nullptr);
        rarities.insert(talent->GetRarityType());
        // The effective cap is the lower of the config's and the talent's, so a talent with fewer
        // levels would stop short of the config's.
        EXPECT_GE(talent->MaxLevelIndex(), config.MaxLevelIndex()) << talent->Guid();
        EXPECT_FALSE(talent->Icon().IsEmpty()) << talent->Guid();
        // The upper bound is included because MaxLevelIndex is an index and not a count.
        for (int level = 0; level <= config.MaxLevelIndex(); ++level)
            EXPECT_FALSE(talent->GetDescription(level).empty()) << talent->Guid() << " at " << level;
    }
    // A row needs both a talent of its rarity and a positive weight, or its share of the draws
    // would come to nothing.
    for (const RarityProbabilityItem& row : config.RarityProbabilityItems()) {
        EXPECT_TRUE(rarities.contains(row.rarityType)) << ToString(row.rarityType) << " has no talent";
        EXPECT_GT(row.probability.Weight(), 0.0f);
    }
    // Draws from this order do not look at the required stage, so the data itself has to keep it
    // at 0.
    for (const BaseTalentData* first : config.FirstUnlockOrder()) {
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->RequiredStage(), 0) << first->Guid() << " is handed out before its stage";
    }
}

// One config breaks three rules: c0 appears again at index 2, the secondary tiers have no
// currency, and the main tiers are empty. TalentWorld's constructor turns load errors into test
// failures, so these three must get through the load and be found by CheckTalentsRules.
TEST(TalentsContentTest, ARepeatedTalentAndAPriceWithoutTiersOrCurrencyAreRejected) {
    TalentWorld world("", "",
                      R"("priceSettings": {"currencyItemData": "item.coins", "priceTiers": [],
                         "secondaryPriceTiers": [1]})",
                      R"("talent.c0", "talent.c1", "talent.c0")");
    std::vector<std::string> errors;
    for (const ContentError& error : CheckTalentsRules(world.Database()))
        errors.push_back(error.ToString());
    // Stops the test before the indexing below if the count differs. The order is checked too: the
    // collection first, then the secondary currency, then the main tiers.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[0], HasSubstr("collection[2]: talent.c0 is listed twice"));
    EXPECT_THAT(errors[1], HasSubstr("priceSettings.secondaryCurrencyItemData"));
    EXPECT_THAT(errors[2], HasSubstr("priceSettings.priceTiers"));
}

}  // namespace
}  // namespace quorvane::test
