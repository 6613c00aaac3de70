/*
 * Tabulates the power of a single hero, which is 100 when nothing adds to it. Each case becomes a
 * hero with level multipliers, modifiers, one unlocked and one locked card, and goes straight to
 * the static Calculate together with the fixture's castle defaults. The stat sheet is not
 * recalculated here.
 */
#include "meta/stats/hero_meta_power_calculator.h"

#include "meta/stats/group_stat_modifiers.h"
#include "meta/stats/player_stat_modifiers.h"
#include "meta/stats/total_stat_modifiers.h"
#include "stat_sheet_fixture.h"

namespace quorvane::test {
namespace {

using P = PlayerStatType;
using U = UnitStatType;

struct HeroPowerCase {
    const char* name;
    // Shared ownership keeps the modifiers alive as long as the table, since the hero only gets
    // raw pointers to them.
    std::vector<std::shared_ptr<BaseModifier>> modifiers;
    OrderedMap<U, float> levelMultipliers;
    float cardDamage;  // one unlocked card's damage multiplier
    int expected;
};

TEST_F(StatSheetTest, HeroPowerWeighsEachKindAsItReachesTheArmy) {
    // Damage and health factors multiply, and castle gains are added at ten per point: 100 × 1.5 ×
    // 2 = 300 for the level multipliers, 100 + 25 × 10 = 350 for castle health. At half weight,
    // 1.0 and 2.0 become the factors 1.5 and 2. The castle multiplier takes 0.1 of the default
    // 1000, again times ten; armour has a default of 0 and adds nothing.
    const HeroPowerCase cases[] = {
        {"nothing", {}, {}, 0, 100},
        {"level multipliers", {}, {{U::DAMAGE, 0.5f}, {U::HP, 1.0f}}, 0, 300},
        {"all units and towers count fully",
         {std::make_shared<UnitMultiplyStatModifier>(U::DAMAGE, 0.5f),
          std::make_shared<GlobalUnitAndTowerMultiplyStatModifier>(U::HP, 1.0f),
          std::make_shared<UnitMultiplyStatModifier>(U::SPEED, 5.0f)},
         {},
         0,
         300},
        {"towers and groups count half",
         {std::make_shared<GlobalTowerMultiplyStatModifier>(U::DAMAGE, 1.0f),
          std::make_shared<UnitGroupMultiplyStatModifier>(UnitGroupType::MELEE, U::HP, 2.0f)},
         {},
         0,
         300},
        {"castle health", {std::make_shared<PlayerAddStatModifier>(P::HEALTH_POINT, 25.0f)}, {}, 0, 350},
        // 0.2 × 1000 / 0.8 × 10 = 2500.
        {"damage reduction",
         {std::make_shared<PlayerAddStatModifier>(P::CASTLE_DAMAGE_REDUCTION_PERCENT, 0.2f)},
         {},
         0,
         2600},
        {"full reduction adds nothing",
         {std::make_shared<PlayerAddStatModifier>(P::CASTLE_DAMAGE_REDUCTION_PERCENT, 1.0f),
          std::make_shared<PlayerAddStatModifier>(P::ARMOR, 50.0f)},
         {},
         0,
         100},
        {"castle multiplier",
         {std::make_shared<PlayerMultiplyStatModifier>(P::HEALTH_POINT, 0.1f),
          std::make_shared<PlayerMultiplyStatModifier>(P::ARMOR, 0.5f)},
         {},
         0,
         1100},
        {"negative multipliers clamp", {}, {{U::DAMAGE, -0.5f}}, 0, 100},
        // (1 + 0.9 k) = 1.3.
        {"cards", {}, {}, 0.9f, 130},
    };
    for (const HeroPowerCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeroStats hero = Hero({}, {}, c.levelMultipliers);
        for (const auto& modifier : c.modifiers)
            hero.modifiers.push_back(modifier.get());
        CardStats card = Card(true);
        card.unitMultipliers[U::DAMAGE] = c.cardDamage;
        // The locked card rides along in each case; if its health multiplier counted, even the
        // empty hero would rise above 100.
        CardStats locked = Card(false);
        locked.unitMultipliers[U::HP] = 3.0f;
        hero.cards = {card, locked};
        EXPECT_EQ(HeroMetaPowerCalculator::Calculate(hero, config), c.expected);
    }
}

}  // namespace
}  // namespace quorvane::test
