/*
 * Checks the player's total power: its formula, its starting value and when a change is announced.
 * The formula test recalculates the sheet and asks CalculatePower directly, without initializing
 * the power system. The others initialize the sheet first and then the power system, and read the
 * stored CurrentPower.
 */
#include "meta/stats/player_stat_modifiers.h"
#include "meta/stats/total_stat_modifiers.h"
#include "stat_sheet_fixture.h"

namespace quorvane::test {
namespace {

using enum UnitStatType;

TEST_F(StatSheetTest, PowerIsAThousandWithNoHeroAndDefaultsOnly) {
    sheet.Initialize();
    power.Initialize();
    EXPECT_EQ(power.CalculateUnitStatsMultiplier(), 1.0f);
    EXPECT_EQ(power.CalculatePlayerStatsBonus(), 0.0f);
    EXPECT_EQ(power.CurrentPower(), 1000);
}

// One row of the formula table; the castle health is a plain addition to the default of 1000.
struct PowerCase {
    const char* name;
    std::vector<std::pair<UnitStatType, float>> multipliers;         // total unit multipliers
    float castleHealth;                                              // added to the default
    std::vector<std::vector<std::pair<UnitStatType, float>>> cards;  // each card's unit multipliers
    int expected;
};

TEST_F(StatSheetTest, PowerFiguresFollowTheirFormula) {
    // Damage and health factors multiply: 1000 × 1.5 × 1.2 = 1800. Castle health is added on top,
    // 150 points giving 1500. The clamp works on the product and not on each factor: 0.5 × 1.2 =
    // 0.6 becomes 1, where clamping damage alone would leave 1200.
    const PowerCase cases[] = {
        {"damage and health totals", {{DAMAGE, 0.5f}, {HP, 0.2f}}, 0, {}, 1800},
        {"castle health", {}, 150, {}, 2500},
        {"negative totals clamp to one", {{DAMAGE, -0.5f}, {HP, 0.2f}}, 0, {}, 1000},
        {"other stats do not count", {{SPEED, 2.0f}}, 0, {}, 1000},
        // (1 + 0.6 k)(1 + 0.9 k) = 1.2 × 1.3 in single precision.
        {"cards", {}, 0, {{{DAMAGE, 0.3f}, {HP, 0.6f}}, {{DAMAGE, 0.6f}}}, 1560},
        {"cards below one clamp", {}, 0, {{{DAMAGE, -0.9f}}}, 1000},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const BaseModifier*> modifiers;
        for (auto [stat, value] : c.multipliers)
            modifiers.push_back(Make<UnitMultiplyStatModifier>(stat, value));
        modifiers.push_back(Make<PlayerAddStatModifier>(PlayerStatType::HEALTH_POINT, c.castleHealth));
        talents.modifiers = modifiers;
        HeroStats hero;
        // Card multipliers are summed per stat over the unlocked cards, so 0.3 and 0.6 give the
        // damage sum of 0.9 in the cards case.
        for (const auto& multipliers : c.cards) {
            CardStats card = Card(true);
            for (auto [stat, value] : multipliers)
                card.unitMultipliers[stat] = value;
            hero.cards.push_back(card);
        }
        // Present in each case to show that a locked card is ignored; its 5.0 would lift every
        // figure.
        CardStats locked = Card(false);
        locked.unitMultipliers[DAMAGE] = 5.0f;
        hero.cards.push_back(locked);
        collectibles.heroes = {hero};
        // The recalculation starts from empty totals, so nothing carries over from the case
        // before.
        sheet.RecalculatePlayerStats();
        EXPECT_EQ(power.CalculatePower(), c.expected);
    }
}

TEST_F(StatSheetTest, PowerChangesAreRaisedOnceWithTheOldAndNewFigures) {
    sheet.Initialize();
    power.Initialize();
    std::vector<std::pair<int, int>> changes;
    Connection watching =
        power.OnPowerChanged.Connect([&](int old, int now) { changes.emplace_back(old, now); });
    talents.modifiers = {Make<UnitMultiplyStatModifier>(DAMAGE, 0.5f)};
    // The first event moves the power from 1000 to 1500. The second recalculates to the same 1500,
    // so it must not be announced again.
    talents.drawn.Raise();
    talents.drawn.Raise();
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1000, 1500}}));
    EXPECT_EQ(power.CurrentPower(), 1500);
}

TEST_F(StatSheetTest, PowerIsZeroUntilInitializedAndTheFirstFigureRaisesNothing) {
    EXPECT_EQ(power.CurrentPower(), 0);
    bool raised = false;
    // Connected before Initialize, so that the step from 0 to 1000 would be noticed if it were
    // raised.
    Connection watching = power.OnPowerChanged.Connect([&](int, int) { raised = true; });
    sheet.Initialize();
    power.Initialize();
    EXPECT_FALSE(raised);
    EXPECT_EQ(power.CurrentPower(), 1000);
}

}  // namespace
}  // namespace quorvane::test
