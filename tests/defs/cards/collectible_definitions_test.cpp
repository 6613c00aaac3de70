// Card definitions: which runes a level unlocks, and how level-up tables are read at their edges.

#include "defs/cards/collectible_item_data.h"
#include "defs/cards/collectible_level_up.h"
#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAreArray;

// Does nothing when applied; the tests tell modifiers apart by address alone.
class MarkModifier final : public BaseModifier {
  public:
    void Apply(StaticStatSystem&) const override {}
    std::string GetDescription() const override { return "mark"; }
};

// The last field is the expected length of the unlocked prefix, not a level.
struct UnlockCase {
    const char* name;
    std::vector<int> requirements;
    int level;
    std::size_t unlocked;
};

// Unlocking stops at the first requirement that is not met. With requirements 0, 2, 1 at level 1,
// the first rune opens and the second needs 2, so the third stays locked although it needs only 1.
// A rune without a requirement stays locked as well, so two requirements open at most two of three
// runes.
TEST(CollectibleDefinitionsTest, AnUnlockedRuneListIsAlwaysAPrefix) {
    const MarkModifier m0, m1, m2;
    const ModifierList modifiers = {&m0, &m1, &m2};
    const UnlockCase cases[] = {
        {"requirements shorter than the runes", {0, 0}, 9, 2},
        {"below the first requirement", {1, 2, 3}, 0, 0},
        {"no requirements", {}, 9, 0},
        {"a met requirement waits for an earlier one", {0, 2, 1}, 1, 1},
        {"all met", {0, 2, 1}, 2, 3},
    };
    for (const UnlockCase& c : cases) {
        const ModifierList unlocked = BaseCollectibleItemData::GetUnlockedModifiers(
            modifiers, c.level, CollectibleModifierLevelRequirements(c.requirements));
        // Compares pointers in order, so the result must hold the very same modifiers and not just
        // the right number of them.
        EXPECT_THAT(unlocked, ElementsAreArray(modifiers.begin(), modifiers.begin() + c.unlocked)) << c.name;
    }
}

TEST(CollectibleDefinitionsTest, ARequirementOutsideTheTableIsLoggedAndReadsMinusOne) {
    const CollectibleModifierLevelRequirements requirements({0, 2, 4});
    EXPECT_EQ(requirements.GetRequiredLevelIndex(2), 4);
    // The capture has to exist before the read that logs, or the message would be missed.
    log::Capture capture;
    EXPECT_EQ(requirements.GetRequiredLevelIndex(5), -1);
    EXPECT_TRUE(capture.Contains("Index 5 is out of range for values array."));
    EXPECT_EQ(requirements.GetRequiredLevelIndex(-1), -1);
}

TEST(CollectibleDefinitionsTest, LevelsAndRaritiesOutsideTheTablesReadTheNearestRow) {
    InventoryItemData coins, tome;
    // One row for each rarity, holding its levels; a level is a list of price lines and a material
    // amount. The amounts 0 and -1 are there to show that neither adds a material line.
    const CollectibleLevelUpCollection table({
        CollectibleLevelUpPrices({{{PriceData(&coins, 10)}, 0}, {{PriceData(&coins, 20)}, 3}}),
        CollectibleLevelUpPrices({{{PriceData(&coins, 50)}, -1}}),
    });
    EXPECT_EQ(table.GetMaxLevel(RarityType::COMMON), 2);
    EXPECT_EQ(table.GetMaxLevel(RarityType::LEGENDARY), 1) << "past the last table";

    // Level -1 reads level 0, and level 7 below reads level 1, the last of the row.
    const Price first = table.GetPrice(RarityType::COMMON, -1, &tome);
    ASSERT_EQ(first.size(), 1u) << "no material line for an amount of 0";
    EXPECT_EQ(first[0].amount, 10);

    const Price last = table.GetPrice(RarityType::COMMON, 7, &tome);
    // Fatal size checks guard the indexing that follows. The 20 coins come first and the material
    // line is appended after them.
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].amount, 20);
    EXPECT_EQ(last[1].Item(), &tome);
    EXPECT_EQ(last[1].amount, 3);
    EXPECT_EQ(table.GetMaterialPrice(RarityType::COMMON, 1), 3);

    EXPECT_EQ(table.GetPrice(RarityType::EPIC, 0, &tome).size(), 1u) << "a negative amount adds no line";
}

TEST(CollectibleDefinitionsTest, TheRarityOverrideStandsUntilCleared) {
    // The card is const and still takes an override, so the override is state that everyone
    // holding this definition sees until it is cleared.
    const BaseCollectibleItemData card;
    card.SetRarityOverride(RarityType::EPIC);
    EXPECT_EQ(card.Rarity(), RarityType::EPIC);
    EXPECT_EQ(card.AuthoredRarity(), RarityType::COMMON);
    card.ClearRarityOverride();
    EXPECT_EQ(card.Rarity(), RarityType::COMMON);
}

}  // namespace
}  // namespace quorvane::test
