/*
 * Checks the lists of replacements and looks in a cohort configuration, first on small fixture
 * files and then on the game's content. The test class fills a kind registry, loads the fixtures
 * through it and hands out the configuration that the tests read or apply. Applying a look changes
 * the items and rarities in the database themselves, and since each test gets its own database,
 * such a change does not reach the next test.
 */
#include "defs/cards/unit_card_cohort_config.h"

#include "defs/items/items_kinds.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane::test {
namespace {

// Starts from the parent of the content folder, so "repo/content" leads to
// "repo/tests/defs/cards/fixtures". The macro must not end in a slash: parent_path would then
// strip only the slash and stay inside the content folder.
std::filesystem::path CardFixtures() {
    return std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() / "tests/defs/cards/fixtures";
}

class CohortConfigTest : public ::testing::Test {
  protected:
    CohortConfigTest() : database(kinds) {
        RegisterItemsKinds(kinds);
        RegisterCardsKinds(kinds);
        // Load comes after the registrations, and its result waits for SetUp, since a constructor
        // cannot hold a fatal assertion.
        loaded = database.Load(CardFixtures());
    }
    void SetUp() override { ASSERT_TRUE(loaded) << ToString(database.Errors()); }
    const UnitCardCohortConfig& Config() const {
        return *database.Find<UnitCardCohortConfig>("cards.cohort_a");
    }

    // Members are constructed in the order they are declared, so the registry has to stand above
    // the database that takes it.
    KindRegistry kinds;
    ContentDatabase database;
    bool loaded = false;
};

// The size checks are fatal because the lines after them index the first entry. Reaching a guid
// through a reference also proves that the reference was resolved.
TEST_F(CohortConfigTest, EveryListIsReadWithItsReferencesResolved) {
    const UnitCardCohortConfig& config = Config();
    ASSERT_EQ(config.InventoryDisplayOverrides().size(), 1u);
    EXPECT_EQ(config.InventoryDisplayOverrides()[0].item->Guid(), "item.pouch");
    ASSERT_EQ(config.RarityOverrides().size(), 1u);
    // Reading the list does not apply it: the item still answers RARE while the entry holds
    // LEGENDARY.
    EXPECT_EQ(config.RarityOverrides()[0].item->Rarity(), RarityType::RARE) << "the authored rarity stays";
    EXPECT_EQ(config.RarityOverrides()[0].rarity, RarityType::LEGENDARY);
    ASSERT_EQ(config.HeroUnitCardReplacements().size(), 1u);
    const HeroUnitCardReplacement& replacement = config.HeroUnitCardReplacements()[0];
    EXPECT_EQ(replacement.hero->Guid(), "hero.ranger");
    EXPECT_EQ(replacement.replacedCard->Guid(), "card.archer");
    EXPECT_EQ(replacement.card->Guid(), "card.knight");
    EXPECT_FLOAT_EQ(config.LegendaryUpgradeWeight(), 2.5f);
}

TEST_F(CohortConfigTest, CohortATakesTheItemAndRarityLooksAndAnyOtherCohortGivesThemBack) {
    // These references are taken once, before anything is applied. The new look and the old one
    // are both read through them, which shows that the objects change in place.
    const InventoryItemData& pouch = *database.Find<InventoryItemData>("item.pouch");
    const RarityData& legendary = *database.Find<RarityData>("rarity.legendary");
    const UnitCardCohortConfig& config = Config();

    config.ApplyInventoryDisplayOverrides(true);
    config.ApplyRarityColorOverrides(true);
    EXPECT_EQ(pouch.Title(), "Card pack");
    EXPECT_EQ(pouch.Icon().name, "icons/cards");
    EXPECT_EQ(legendary.GetColor(), Color::Hex("#a95cf5"));
    EXPECT_EQ(legendary.FillColor(), Color::Hex("#7236c9"));

    // False must bring back the authored title, icon and both colors, not merely stop further
    // changes.
    config.ApplyInventoryDisplayOverrides(false);
    config.ApplyRarityColorOverrides(false);
    EXPECT_EQ(pouch.Title(), "Pouch");
    EXPECT_EQ(pouch.Icon().name, "icons/pouch");
    EXPECT_EQ(legendary.GetColor(), Color::Hex("#ffcb30"));
    EXPECT_EQ(legendary.FillColor(), Color::Hex("#f0931c"));
}

TEST(CohortConfigContent, TheGamesCohortLookLoadsWithEveryReferenceResolved) {
    KindRegistry kinds;
    RegisterItemsKinds(kinds);
    RegisterCardsKinds(kinds);
    RegisterRigKinds(kinds);
    RegisterUnitsKinds(kinds);
    ContentDatabase game(kinds);
    // The cards' runes are stat kinds, which this layer does not know; only the cohort's own file counts.
    game.Load(QUORVANE_TEST_CONTENT);
    // Errors from other folders are let through; the folder prefix of the error's file picks out
    // the ones that count.
    for (const ContentError& error : game.Errors())
        EXPECT_FALSE(error.file.starts_with("unit_card_cohort_configs/")) << error.ToString();
    const auto configs = game.All<UnitCardCohortConfig>();
    // Exactly one configuration is expected, and the check is fatal because the loops below index
    // it.
    ASSERT_EQ(configs.size(), 1u);
    // A reference is true once it is resolved. Its guid is read from the reference itself, so a
    // failure can name the target that was not found.
    for (const RarityColorOverride& entry : configs[0]->RarityColorOverrides())
        EXPECT_TRUE(entry.rarityData) << entry.rarityData.Guid();
    for (const InventoryItemDisplayOverride& entry : configs[0]->InventoryDisplayOverrides())
        EXPECT_TRUE(entry.item) << entry.item.Guid();
}

}  // namespace
}  // namespace quorvane::test
