/*
 * Applies one modifier at a time to a stat sheet and checks two results: the number it leaves in
 * the ability, unit, tower or castle stats, and the text it describes itself with. A table pairs
 * each modifier with a reader for the place it should write to; the loop puts it in the talents'
 * list, recalculates and compares. A second test feeds one modifier through two sources to show
 * that it counts once per listing.
 */
#include "meta/stats/total_stat_modifiers.h"
#include "meta/stats/player_stat_modifiers.h"
#include "stat_sheet_fixture.h"

#include <functional>

namespace quorvane::test {
namespace {

using A = AbilityStatType;
using P = PlayerStatType;
using U = UnitStatType;

// What a kind wrote, read back as one number from the repository it addresses.
struct ModifierCase {
    // Owns the modifier for as long as the table lives, since the talents' list receives a bare
    // pointer from get().
    std::shared_ptr<BaseModifier> modifier;
    std::string description;
    std::function<float(const StaticStatSystem&)> written;
    float expected;
};

// A stat that was not written yields -999 rather than 0, so it cannot pass for a small or zero
// total.
float At(const OrderedMap<U, float>& map, U stat) {
    return map.contains(stat) ? map.at(stat) : -999.0f;
}
float At(const OrderedMap<A, float>& map, A stat) {
    return map.contains(stat) ? map.at(stat) : -999.0f;
}

TEST_F(StatSheetTest, TotalAndCastleKindsApplyAndDescribeThemselves) {
    // The texts round while the stats keep the exact value: 12.4 reads +12, 0.125 is 12.5% and
    // reads +13%, and -0.4 rounds to 0 and loses its sign. The castle HP rows read the final total
    // over a base of 1000, so +250 and +25% both end at 1250. The -50% armor row reads the
    // multiplier instead, because base armor is 0 and scaling it would show nothing.
    const ModifierCase cases[] = {
        {std::make_shared<AbilityAddStatModifier>(A::DAMAGE, 12.4f), "ATK: +12",
         [](auto& s) { return At(s.AbilityStats().TotalAbilityStats(), A::DAMAGE); }, 12.4f},
        {std::make_shared<AbilityAddStatModifier>(A::DAMAGE_CRIT_CHANCE, 0.05f), "Crit Chance: +5%",
         [](auto& s) { return At(s.AbilityStats().TotalAbilityStats(), A::DAMAGE_CRIT_CHANCE); }, 0.05f},
        {std::make_shared<AbilityAddStatModifier>(A::LIFESTEAL, 0.125f), "Lifesteal: +13%",
         [](auto& s) { return At(s.AbilityStats().TotalAbilityStats(), A::LIFESTEAL); }, 0.125f},
        {std::make_shared<AbilityMultiplyStatModifier>(A::RADIUS, 0.2f), "Ability Radius: +20%",
         [](auto& s) { return At(s.AbilityStats().TotalAbilityStatsMultiplier(), A::RADIUS); }, 0.2f},
        {std::make_shared<UnitAddStatModifier>(U::UNITS_AMOUNT, 1.0f), "Units Amount: +1",
         [](auto& s) { return At(s.UnitStats().TotalUnitStats(), U::UNITS_AMOUNT); }, 1.0f},
        {std::make_shared<UnitAddStatModifier>(U::SPEED, -0.4f), "Units Move Speed: 0",
         [](auto& s) { return At(s.UnitStats().TotalUnitStats(), U::SPEED); }, -0.4f},
        {std::make_shared<UnitMultiplyStatModifier>(U::DAMAGE, 0.15f), "Units ATK: +15%",
         [](auto& s) { return s.UnitStats().GetTotalMultiplier(U::DAMAGE); }, 0.15f},
        {std::make_shared<UnitMultiplyStatModifier>(U::HP, -0.2f), "Units HP: -20%",
         [](auto& s) { return s.UnitStats().GetTotalMultiplier(U::HP); }, -0.2f},
        {std::make_shared<GlobalTowerMultiplyStatModifier>(U::DAMAGE, 0.1f), "Towers ATK: +10%",
         [](auto& s) { return At(s.TowerStats().TotalTowerStatsMultiplier(), U::DAMAGE); }, 0.1f},
        {std::make_shared<GlobalUnitAndTowerMultiplyStatModifier>(U::HP, 0.3f), "HP: +30%",
         [](auto& s) {
             // Summing the two repositories shows that both were written: 0.3 + 0.3 = 0.6.
             return s.UnitStats().GetTotalMultiplier(U::HP) +
                    At(s.TowerStats().TotalTowerStatsMultiplier(), U::HP);
         },
         0.6f},
        {std::make_shared<PlayerAddStatModifier>(P::HEALTH_POINT, 250.0f), "Castle HP: +250",
         [](auto& s) { return s.PlayerStats().Get(P::HEALTH_POINT); }, 1250.0f},
        {std::make_shared<PlayerAddStatModifier>(P::CASTLE_DAMAGE_REDUCTION_PERCENT, 0.05f),
         "Castle Armor: +5%", [](auto& s) { return s.PlayerStats().Get(P::CASTLE_DAMAGE_REDUCTION_PERCENT); },
         0.05f},
        {std::make_shared<PlayerAddStatModifier>(P::ARMOR, 0.0f), "Wall Armor: 0",
         [](auto& s) { return s.PlayerStats().Get(P::ARMOR); }, 0.0f},
        {std::make_shared<PlayerMultiplyStatModifier>(P::HEALTH_POINT, 0.25f), "Castle HP: +25%",
         [](auto& s) { return s.PlayerStats().Get(P::HEALTH_POINT); }, 1250.0f},
        {std::make_shared<PlayerMultiplyStatModifier>(P::ARMOR, -0.5f), "Wall Armor: -50%",
         [](auto& s) { return s.PlayerStats().StatsMultiplier().at(P::ARMOR); }, -0.5f},
    };
    for (const ModifierCase& c : cases) {
        SCOPED_TRACE(c.description);
        // Replaces the previous case's modifier. Recalculation must start from the base again, or
        // the second castle HP row would build on the 250 of the first.
        talents.modifiers = {c.modifier.get()};
        sheet.RecalculatePlayerStats();
        EXPECT_FLOAT_EQ(c.written(sheet), c.expected);
        EXPECT_EQ(c.modifier->GetDescription(), c.description);
        EXPECT_EQ(c.modifier->GetStatDescription(), c.description);
    }
}

// The same pointer arrives from the talents and from a hero and is not merged: 0.1 + 0.1 = 0.2.
TEST_F(StatSheetTest, OneModifierListedTwiceAppliesTwice) {
    const BaseModifier* damage = Make<UnitMultiplyStatModifier>(U::DAMAGE, 0.1f);
    talents.modifiers = {damage};
    collectibles.heroes = {Hero({damage})};
    sheet.RecalculatePlayerStats();
    EXPECT_FLOAT_EQ(unitStats.GetTotalMultiplier(U::DAMAGE), 0.2f);
}

}  // namespace
}  // namespace quorvane::test
