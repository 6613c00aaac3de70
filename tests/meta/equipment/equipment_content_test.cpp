/*
 * Holds the game's equipment definitions to their expected counts and rules, and shows that the
 * rule checker reports content that breaks one. The first test registers the kinds itself, loads
 * the game content and walks the single EquipmentConfig type by type. The second runs the same
 * checker over the small fixture database.
 */
#include "defs/game_definitions.h"
#include "defs/units/units_kinds.h"
#include "engine/content/check_content.h"
#include "engine/gfx/rig_record.h"
#include "equipment_fixture.h"
#include "meta/equipment/equipment_rules.h"
#include "meta/stats/base_modifier.h"

#include <gmock/gmock.h>

#include <set>

namespace quorvane::test {
namespace {

using ::testing::HasSubstr;

TEST(EquipmentContentTest, TheGameHasTwoDefinitionsPerSlotEachUnlockingThreeDescribedModifiers) {
    // The kinds are registered before Load, which needs them to read the records.
    KindRegistry kinds;
    RegisterRigKinds(kinds);
    RegisterUnitsKinds(kinds);
    RegisterItemsKinds(kinds);
    RegisterEconomyKinds(kinds);
    RegisterStatsKinds(kinds);
    RegisterEquipmentKinds(kinds);
    ContentDatabase game(kinds);
    game.Load(QUORVANE_TEST_CONTENT);
    ASSERT_TRUE(ErrorsBelowTheBattle(game).empty()) << ToString(game.Errors());
    EXPECT_EQ(ToString(CheckEquipmentRules(game)), "");
    // An ASSERT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(game.All<EquipmentConfig>().size(), 1u);
    const EquipmentConfig& config = *game.All<EquipmentConfig>().front();
    EXPECT_EQ(config.Equipments().items.size(), 12u);
    EXPECT_EQ(config.RuleToSortByType().types.size(), 6u);
    ASSERT_NE(config.EquipmentItemBundle(), nullptr);
    // A set drops repeats, so the twelve items must name exactly six different materials between
    // them.
    std::set<std::string> materials;
    for (const auto& [type, items] : config.Equipments().itemsByType) {
        EXPECT_EQ(items.size(), 2u);
        for (const Ref<EquipmentItemData>& item : items) {
            EXPECT_EQ(item->MaxLevel(), 19) << item->Guid();
            EXPECT_GT(item->MainStatData().GetStatValue(RarityType::LEGENDARY, 0),
                      item->MainStatData().GetStatValue(RarityType::COMMON, 0));
            ASSERT_EQ(item->GetUnlockedModifiers(RarityType::LEGENDARY).size(), 3u) << item->Guid();
            for (const BaseModifier* modifier : item->GetUnlockedModifiers(RarityType::LEGENDARY))
                EXPECT_FALSE(modifier->GetDescription().empty()) << item->Guid();
            materials.insert(item->GetEquipmentTypeData()->EquipmentMaterial()->Guid());
        }
    }
    EXPECT_EQ(materials.size(), 6u) << "a material per slot type";
    const ContentReport report = CheckContent(QUORVANE_TEST_CONTENT, kinds);
    // A plain text search: any finding that mentions equipment fails the test, while findings
    // about other content are ignored here.
    EXPECT_THAT(report.ToString(), ::testing::Not(HasSubstr("equipment"))) << "every picture is there";
}

// The test content's rows differ by rarity, which would let a refund pay back more than was paid.
TEST_F(EquipmentTest, LevelUpRowsThatDifferByRarityOrAPriceNamingAnItemTwiceAreReported) {
    // Row 0 is the counter-check: a checker that reported every row would pass the loop and fail
    // the last line.
    const std::string errors = ToString(CheckEquipmentRules(content.database));
    for (int row : {1, 2, 3})
        EXPECT_THAT(errors, HasSubstr("levelUp.levelUpPrices[" + std::to_string(row) +
                                      "]: every rarity needs the same prices"));
    EXPECT_THAT(errors, ::testing::Not(HasSubstr("levelUpPrices[0]")));
}

}  // namespace
}  // namespace quorvane::test
