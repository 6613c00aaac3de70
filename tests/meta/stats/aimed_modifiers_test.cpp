/*
 * Checks stat modifiers that aim at one unit, tower or ability, at a group, or at runes. A test
 * puts modifiers into the talents, recalculates the sheet, and reads the layer where the value
 * should land: additive and multiplying values are kept apart, and each layer is keyed by
 * definition. The texts are checked alongside, since the display rounds and scales values that the
 * layers store unchanged. Group modifiers depend on which cards are active, so the fixture sets
 * those up first.
 */
#include "defs/stages/stage_run_settings.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/record_binding.h"
#include "meta/stats/group_stat_modifiers.h"
#include "meta/stats/target_stat_modifiers.h"
#include "meta/stats/unlock_modifiers.h"
#include "stat_definitions.h"

#include <functional>

namespace quorvane::test {
namespace {

using A = AbilityStatType;
using U = UnitStatType;
using G = UnitGroupType;

// Every active definition the card step brings: four units and both towers.
class AimedModifiersTest : public StatSheetWithDefinitionsTest {
  protected:
    // Group modifiers find their targets among the active cards, so every unit and tower that a
    // test expects to be reached has to be listed here.
    AimedModifiersTest() {
        collectibles.heroes = {
            Hero({}, {UnitCard(defs.knight), UnitCard(defs.archer), UnitCard(defs.skeleton),
                      UnitCard(defs.scout), TowerCard(defs.ballista), TowerCard(defs.totem)})};
    }

    // The value one layer holds for a definition; absent entries read as a marker.
    template <class Definition, class Stat>
    static float In(const typename StatLayers<Definition, Stat>::Bags& bags, const Definition* key,
                    Stat stat) {
        const auto it = bags.find(key);
        // Covers both a definition with no bag and a bag without the stat. The marker is far from
        // all expected values, so a modifier that wrote nothing fails the check instead of passing
        // for zero.
        if (it == bags.end() || !it->second.Data().contains(stat))
            return -999.0f;
        return it->second.Data().at(stat);
    }
    // Which of the sheet's active units a unit layer reached, in order.
    std::vector<const UnitData*> Reached(const UnitStaticStatsRepository::Bags& bags) const {
        // The expected lists are compared in order too, and they follow the order of the cards in
        // the constructor.
        std::vector<const UnitData*> reached;
        for (const auto& [unit, bag] : bags)
            reached.push_back(unit);
        return reached;
    }
    std::vector<const AbilityData*> Reached(const AbilityStaticStatsRepository::Bags& bags) const {
        std::vector<const AbilityData*> reached;
        for (const auto& [ability, bag] : bags)
            reached.push_back(ability);
        return reached;
    }
};

// One modifier with its two texts, a function that reads the one layer it should have written, and
// the raw value expected there. The shared pointer keeps the modifier alive while the talents hold
// a plain pointer to it.
struct AimedCase {
    std::shared_ptr<BaseModifier> modifier;
    std::string description;
    std::string statDescription;
    std::function<float(const StaticStatSystem&)> written;
    float expected;
};

TEST_F(AimedModifiersTest, TargetKindsApplyToTheirDefinitionAndDescribeThemselves) {
    const AimedCase cases[] = {
        {std::make_shared<TargetAbilityAddStatModifier>(defs.arrow, A::DURATION, 1.5f),
         "Arrow Volley Ability Duration: +1.5s", "Ability Duration: +1.5s",
         [&](auto& s) {
             // Durations are shown in seconds, and the layer holds the same 1.5 without
             // conversion.
             return In<AbilityData, A>(s.AbilityStats().TargetAbilityStats(), defs.arrow, A::DURATION);
         },
         1.5f},
        {std::make_shared<TargetAbilityAddStatModifier>(defs.arrow, A::TARGETS_AMOUNT, 2.0f),
         "Arrow Volley Targets: +2", "Targets: +2",
         [&](auto& s) {
             return In<AbilityData, A>(s.AbilityStats().TargetAbilityStats(), defs.arrow, A::TARGETS_AMOUNT);
         },
         2.0f},
        {std::make_shared<TargetAbilityAddStatModifier>(defs.sword, A::DAMAGE_CRIT_CHANCE, 0.1f),
         "Sword Crit Chance: +10%", "Crit Chance: +10%",
         [&](auto& s) {
             // A chance is stored as a fraction and shown as a percentage, so 0.1 reads +10% even
             // though it is added, not multiplied.
             return In<AbilityData, A>(s.AbilityStats().TargetAbilityStats(), defs.sword,
                                       A::DAMAGE_CRIT_CHANCE);
         },
         0.1f},
        {std::make_shared<TargetAbilityMultiplyStatModifier>(defs.sword, A::RADIUS, -0.2f),
         "Sword Ability Radius: -20%", "Ability Radius: -20%",
         [&](auto& s) {
             // A multiplying kind writes to the multiplier layer, where -0.2 stands for 20% less.
             return In<AbilityData, A>(s.AbilityStats().TargetAbilityStatsMultiplier(), defs.sword,
                                       A::RADIUS);
         },
         -0.2f},
        {std::make_shared<TargetUnitAddStatModifier>(defs.knight, U::HP, 0.25f), "Knight HP: +25%",
         "HP: +25%",
         [&](auto& s) { return In<UnitData, U>(s.UnitStats().TargetUnitStats(), defs.knight, U::HP); },
         0.25f},
        {std::make_shared<TargetUnitAddStatModifier>(defs.knight, U::UNITS_AMOUNT, 2.0f), "Knight Units: +2",
         "Units: +2",
         [&](auto& s) {
             return In<UnitData, U>(s.UnitStats().TargetUnitStats(), defs.knight, U::UNITS_AMOUNT);
         },
         2.0f},
        {std::make_shared<TargetUnitMultiplyStatModifier>(defs.archer, U::SPEED, 0.3f),
         "Archer Move Speed: +30%", "Move Speed: +30%",
         [&](auto& s) {
             return In<UnitData, U>(s.UnitStats().TargetUnitMultipliers(), defs.archer, U::SPEED);
         },
         0.3f},
        {std::make_shared<TowerAddStatModifier>(defs.ballista, U::DAMAGE, 8.0f), "Ballista ATK: +8",
         "Ballista ATK: +8",
         [&](auto& s) {
             // This kind names the tower in its stat text as well, unlike the multiplying tower
             // kind below, whose stat text is just "HP: +50%".
             return In<TowerData, U>(s.TowerStats().TargetTowerStats(), defs.ballista, U::DAMAGE);
         },
         8.0f},
        {std::make_shared<TowerMultiplyStatModifier>(defs.ballista, U::HP, 0.5f), "Ballista HP: +50%",
         "HP: +50%",
         [&](auto& s) {
             return In<TowerData, U>(s.TowerStats().TargetTowerMultipliers(), defs.ballista, U::HP);
         },
         0.5f},
        {std::make_shared<TowerTargetAbilityAddStatModifier>(defs.ballista, A::DEBUFF_STUN_DURATION, 0.25f),
         "Ballista Stun: +0.3s", "Stun: +0.3s",
         [&](auto& s) {
             // The modifier is aimed at the tower, but its value is stored under the tower's main
             // ability, so the lookup uses the bolt. The text keeps one decimal and 0.25 lies
             // exactly halfway: it has to become 0.3, where rounding halves to even would print
             // 0.2.
             return In<AbilityData, A>(s.AbilityStats().TargetAbilityStats(), defs.bolt,
                                       A::DEBUFF_STUN_DURATION);
         },
         0.25f},
        {std::make_shared<TowerTargetAbilityAddStatModifier>(defs.ballista, A::LIFESTEAL, 0.04f),
         "Ballista Lifesteal: 0", "Lifesteal: 0",
         [&](auto& s) {
             // 0.04 rounds to zero at one decimal and is shown as a bare 0 with no sign, but the
             // layer still holds the full 0.04.
             return In<AbilityData, A>(s.AbilityStats().TargetAbilityStats(), defs.bolt, A::LIFESTEAL);
         },
         0.04f},
        {std::make_shared<TowerTargetAbilityMultiplyStatModifier>(defs.ballista, A::ATTACK_SPEED, 0.15f),
         "Ballista ATK Speed: +15%", "ATK Speed: +15%",
         [&](auto& s) {
             return In<AbilityData, A>(s.AbilityStats().TargetAbilityStatsMultiplier(), defs.bolt,
                                       A::ATTACK_SPEED);
         },
         0.15f},
    };
    for (const AimedCase& c : cases) {
        SCOPED_TRACE(c.description);
        // Each case replaces the previous modifier, so the sheet is worked out from this one
        // alone.
        talents.modifiers = {c.modifier.get()};
        sheet.RecalculatePlayerStats();
        EXPECT_FLOAT_EQ(c.written(sheet), c.expected);
        EXPECT_EQ(c.modifier->GetDescription(), c.description);
        EXPECT_EQ(c.modifier->GetStatDescription(), c.statDescription);
    }
}

TEST_F(AimedModifiersTest, ATowerWithoutAMainAbilityTakesNoAbilityModifier) {
    talents.modifiers = {Make<TowerTargetAbilityAddStatModifier>(defs.totem, A::DAMAGE, 3.0f)};
    sheet.RecalculatePlayerStats();
    // The layer must have no entry at all, not even a zero one, since there is no ability to store
    // it under. The text is still complete because it needs just the tower's name and the stat.
    EXPECT_TRUE(abilityStats.TargetAbilityStats().empty());
    EXPECT_EQ(talents.modifiers[0]->GetDescription(), "Totem ATK: +3");
}

struct GroupCase {
    std::shared_ptr<BaseModifier> modifier;
    std::string description;
    // Which layer to look at, and whom it should have reached.
    bool abilities;
    // Together with `abilities` this picks one of four layers: unit or ability, additive or
    // multiplying.
    bool multipliers;
    std::vector<std::string> reached;
};

TEST_F(AimedModifiersTest, GroupKindsReachTheActiveUnitsOfTheirGroupOnly) {
    // Groups overlap: the skeleton is both melee and in its own group, while the scout is neither
    // melee nor ranged and is reached through ALL_UNITS alone. The group value 5 matches no unit
    // and is described by its number. Ability cases list abilities instead of units, so a unit or
    // tower without a main ability, such as the totem, leaves no trace.
    const GroupCase cases[] = {
        {std::make_shared<UnitGroupAddStatModifier>(G::ALL_UNITS, U::UNITS_AMOUNT, 1.0f),
         "Units Amount: +1",
         false,
         false,
         {"unit.knight", "unit.archer", "unit.skeleton", "unit.scout"}},
        {std::make_shared<UnitGroupMultiplyStatModifier>(G::MELEE, U::DAMAGE, 0.2f),
         "Melee Units ATK: +20%",
         false,
         true,
         {"unit.knight", "unit.skeleton"}},
        {std::make_shared<UnitGroupAddStatModifier>(G::RANGED, U::HP, 10.0f),
         "Ranged Units HP: +10",
         false,
         false,
         {"unit.archer"}},
        {std::make_shared<UnitGroupMultiplyStatModifier>(G::SKELETON, U::HP, -0.1f),
         "Skeleton Units HP: -10%",
         false,
         true,
         {"unit.skeleton"}},
        {std::make_shared<UnitGroupMultiplyStatModifier>(static_cast<G>(5), U::HP, 0.1f),
         "5 HP: +10%",
         false,
         true,
         {}},
        // Only units with a main ability can take an ability modifier.
        {std::make_shared<UnitGroupAbilityMultiplyStatModifier>(G::MELEE, A::ATTACK_SPEED, 0.1f),
         "Melee Units ATK Speed: +10%",
         true,
         true,
         {"ability.sword"}},
        {std::make_shared<UnitGroupAbilityMultiplyStatModifier>(G::ALL_UNITS, A::DAMAGE, 0.1f),
         "Units ATK: +10%",
         true,
         true,
         {"ability.sword", "ability.arrow"}},
        {std::make_shared<GlobalTowerAbilityAddStatModifier>(A::RADIUS, 2.0f),
         "Towers Ability Radius: +2",
         true,
         false,
         {"ability.bolt"}},
        {std::make_shared<GlobalTowerAbilityMultiplyStatModifier>(A::DAMAGE, 0.25f),
         "Towers ATK: +25%",
         true,
         true,
         {"ability.bolt"}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.description);
        talents.modifiers = {c.modifier.get()};
        sheet.RecalculatePlayerStats();
        std::vector<std::string> reached;
        if (c.abilities) {
            for (const AbilityData* ability :
                 Reached(c.multipliers ? abilityStats.TargetAbilityStatsMultiplier()
                                       : abilityStats.TargetAbilityStats()))
                reached.push_back(ability->Guid());
        } else {
            for (const UnitData* unit :
                 Reached(c.multipliers ? unitStats.TargetUnitMultipliers() : unitStats.TargetUnitStats()))
                reached.push_back(unit->Guid());
        }
        // The whole list is compared, so a target too many fails as well as one too few, and so
        // does an entry left over from the case before if recalculating did not clear the layers.
        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(c.modifier->GetDescription(), c.description);
        // A group text has no definition name to leave out, so both texts are the same.
        EXPECT_EQ(c.modifier->GetStatDescription(), c.description);
    }
}

TEST_F(StatSheetWithDefinitionsTest, GroupAndTowerKindsChangeNothingWithNothingActive) {
    // This test runs on the base fixture, without the hero and cards added above, so both kinds
    // have a valid target group with nobody in it.
    talents.modifiers = {Make<UnitGroupMultiplyStatModifier>(G::MELEE, U::DAMAGE, 0.2f),
                         Make<GlobalTowerAbilityAddStatModifier>(A::RADIUS, 2.0f)};
    sheet.RecalculatePlayerStats();
    EXPECT_TRUE(unitStats.TargetUnitMultipliers().empty());
    EXPECT_TRUE(abilityStats.TargetAbilityStats().empty());
}

TEST_F(StatSheetTest, RuneAndUpcomingKindsUnlockOrOnlyDescribe) {
    RestoreCastleHealthUpgrade rune;  // any concrete kind: only the base fields are read
    ReadContext context;
    // Filled from JSON as content would be; the guid, icon and name are what the checks below read
    // back through the modifier.
    ASSERT_TRUE(
        ReadRecord(R"({"guid": "rune.frost", "icon": "icons/rune", "name": "Frost"})", rune, context));
    const UnlockBossChestRuneModifier unlock(&rune);
    const UnlockBossChestRuneModifier unassigned;
    const UpcomingModifier upcoming("Double castle health");
    // The same unlock is listed twice and must count once, while the unassigned and upcoming
    // modifiers must pass through the recalculation without adding a rune.
    talents.modifiers = {&unlock, &unassigned, &upcoming, &unlock};
    sheet.RecalculatePlayerStats();
    EXPECT_EQ(sheet.UnlockedRunes().Size(), 1u);
    EXPECT_TRUE(sheet.UnlockedRunes().Contains(&rune));
    EXPECT_TRUE(unlock.IsRuneAssigned());
    EXPECT_FALSE(unassigned.IsRuneAssigned());
    EXPECT_TRUE(unassigned.Icon().IsEmpty());
    EXPECT_EQ(unlock.Icon().name, "icons/rune");
    EXPECT_EQ(unlock.GetDescription(), "Rune: Frost");
    // With no rune assigned the name is replaced by "(Soon)" and the icon is empty, so the
    // modifier can be shown without a null check by the caller.
    EXPECT_EQ(unassigned.GetDescription(), "Rune: (Soon)");
    EXPECT_EQ(upcoming.GetDescription(), "Double castle health (Soon)");
    EXPECT_EQ(upcoming.GetStatDescription(), "Double castle health (Soon)");
    // Recalculating again must give the same single rune, neither adding to the earlier result nor
    // losing it.
    sheet.RecalculatePlayerStats();
    EXPECT_EQ(sheet.UnlockedRunes().Size(), 1u);
}

}  // namespace
}  // namespace quorvane::test
