/*
 * Exercises building cards and the cards that act on them against one shared set of small JSON
 * definitions. The fixture loads the set anew for each test, and Card() hands out pointers into
 * its database, so tests can compare cards by identity. Most checks follow a reference from a card
 * to another asset: to its level-ups, to the upgrade that names it, or to the unit or tower whose
 * stats and abilities the resolver reads. The rest ask action cards what they may target and what
 * text they would show for a standing building.
 */
#include "defs/buildings/building_data.h"
#include "defs/abilities/ability_data.h"
#include "defs/buildings/action_card_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/buildings/building_data_stat_resolver.h"
#include "defs/buildings/standing_building.h"
#include "defs/units/definitions_fixture.h"
#include "defs/units/unit_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// One card of each kind that targeting tells apart, and the cards that act on them.
class BuildingCards : public ::testing::Test {
  protected:
    // The cards differ on purpose in what they leave out. The spawn card has a level-3 asset but
    // no level-2 one, the graveyard card the reverse, the cast card has both, and the tower card
    // has neither. Only the tower card links to an upgrade with a name, text and icon. A change to
    // one entry can shift the expectations of several tests.
    BuildingCards()
        : defs({
              {"buildings/tower.json", R"({"guid": "tower", "$type": "TowerBuildingData", "towerData": "t",
                  "addBuildingUpgrade": "card.tower"})"},
              {"buildings/spawn.json",
               R"({"guid": "spawn", "$type": "UnitSpawnBuildingData", "spawnUnit": "u",
                  "level3LevelUp": {"upgradeModuleHolder": [{"$type": "LevelUpBuildingUpgradeModule"},
                      {"$type": "AddDebuffAbilityBuildingUpgradeModule"}]}})"},
              {"buildings/grave.json",
               R"({"guid": "grave", "$type": "GraveyardBuildingData", "spawnUnit": "u",
                  "level2LevelUp": {"description": "More"}})"},
              {"buildings/cast.json",
               R"({"guid": "cast", "$type": "AbilityCastBuildingData", "towerData": "t",
                  "level2LevelUp": {}, "level3LevelUp": {}})"},
              {"buildings/mirror.json", R"({"guid": "mirror", "$type": "MirrorBuildingData"})"},
              {"buildings/random_buff.json", R"({"guid": "random_buff", "$type": "RandomBuffBuildingData",
                  "targetType": "TOWERS_ONLY"})"},
              {"buildings/reforge.json", R"({"guid": "reforge", "$type": "ReforgeBuildingData",
                  "targetType": "UNITS_AND_TOWERS", "replacementBuildingData": "tower"})"},
              {"buildings/salvage.json",
               R"({"guid": "salvage", "$type": "DeconstructBuildingData", "cardsAmount": 3})"},
              {"buildings/power.json",
               R"({"guid": "power", "$type": "PowerUpBuildingData", "activationType": "INSTANT",
                  "targetType": "RANDOM_UPGRADABLE"})"},
              {"buildings/buff.json", R"({"guid": "buff", "$type": "BuffBuildingData",
                  "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE",
                      "value": 2}, {"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "HP"},
                      {"$type": "GlobalAddStatUnitBuildingUpgradeModule", "statType": "HP", "value": 5},
                      {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 3}]})"},
              {"buildings/level_up.json", R"({"guid": "level_up", "$type": "LevelUpBuildingData"})"},
              {"buildings/boost.json", R"({"guid": "boost", "$type": "PowerUpBuildingData",
                  "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE",
                      "value": 2}, {"$type": "AddDebuffAbilityBuildingUpgradeModule"}]})"},
              {"building_collections/all.json",
               R"({"guid": "all", "buildingDataList": ["tower", "spawn", "tower"]})"},
              {"upgrades/card.json",
               R"({"guid": "card.tower", "$type": "AddBuildingUpgrade", "name": "Archer Tower",
                  "description": "Shoots", "icon": "icons/star", "baseBuildingData": "tower"})"},
              {"towers/t.json",
               R"({"guid": "t", "mainAbility": "arrow", "stats": {"DAMAGE": 14, "HEAL_AMOUNT": 3}})"},
              {"units/u.json", R"({"guid": "u", "mainAbility": "slash", "secondaryAbility": "arrow",
                  "stats": {"DAMAGE": 9}})"},
              {"abilities/arrow.json", R"({"guid": "arrow", "floatStats": {"DAMAGE": 99, "CAST_RANGE": 7}})"},
              {"abilities/slash.json", R"({"guid": "slash", "floatStats": {"CAST_RANGE": 1.2}})"},
          }) {}
    // The load check sits here because ASSERT macros return from the function and cannot be used
    // in a constructor. When it fails, the test body is skipped, so tests do not run on
    // half-loaded definitions.
    void SetUp() override { ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors()); }
    // Returns the address of the database's own object, which is why tests can compare results
    // with Card(...) by pointer. It stays valid as long as defs does.
    const BaseBuildingData* Card(std::string_view guid) const { return &defs.Get<BaseBuildingData>(guid); }

    Definitions defs;
};

// Each row gives a target type and the answer expected for each card in kinds. A graveyard counts
// neither as a unit spawn nor as a tower, so the combined types refuse it too.
TEST_F(BuildingCards, TheTargetFilterAcceptsItsKindsOnly) {
    using T = UpgradeBuildingTargetType;
    // The order here must match the columns of the rows below, since both are read with the same
    // index.
    const std::vector<const BaseBuildingData*> kinds{Card("tower"), Card("spawn"),  Card("grave"),
                                                     Card("cast"),  Card("mirror"), nullptr};
    // Columns: tower, unit spawn, graveyard, ability cast, mirror, no data.
    const std::vector<std::pair<T, std::vector<bool>>> rows{
        {T::TOWERS_ONLY, {true, false, false, false, false, false}},
        {T::UNITS_ONLY, {false, true, false, false, false, false}},
        {T::UNITS_AND_TOWERS, {true, true, false, false, false, false}},
        {T::CAST_ONLY, {false, false, false, true, false, false}},
        {T::UNITS_AND_TOWERS_AND_CAST, {true, true, false, true, false, false}},
        {T::ALL, {true, true, true, true, true, true}},
        {T::RANDOM_UPGRADABLE, {true, true, true, true, true, true}},
        {T::SPECIFIC_BUILDING, {false, false, true, false, false, false}},
        {static_cast<T>(42), {false, false, false, false, false, false}},
    };
    // The third argument is the specific building, which matters for SPECIFIC_BUILDING alone: with
    // the graveyard passed in, only its column is true. The value 42 is no enumerator and must
    // accept nothing, while ALL and RANDOM_UPGRADABLE accept even a null card.
    for (const auto& [type, expected] : rows)
        for (std::size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(UpgradeBuildingTargetFilter::CanTarget(type, kinds[i], Card("grave")), expected[i])
                << static_cast<int>(type) << " on column " << i;
    // Without a specific building, null matches null, so the filter compares the two pointers
    // before it needs any data from them.
    EXPECT_TRUE(UpgradeBuildingTargetFilter::CanTarget(T::SPECIFIC_BUILDING, nullptr, nullptr));
}

// Level indexes start at zero, so index 1 is level 2 and index 2 is level 3. The maximum comes
// from the highest asset present and ignores gaps, but a card counts as upgradeable only with a
// level-2 asset: the spawn card reaches index 2 and is still not upgradeable, the graveyard card
// reaches 1 and is.
TEST_F(BuildingCards, LevelsComeFromTheLevelUpAssets) {
    EXPECT_EQ(Card("spawn")->MaxLevelIndex(), 2);  // a level-3 asset alone
    EXPECT_FALSE(Card("spawn")->IsUpgradeable());
    EXPECT_EQ(Card("spawn")->GetLevelUp(1), nullptr);
    ASSERT_NE(Card("spawn")->GetLevelUp(2), nullptr);
    // The debuff module has no text of its own, so only the level-up's line shows.
    EXPECT_THAT(Card("spawn")->GetLevelUp(2)->GetDescription(), ::testing::ElementsAre("Level Up"));
    EXPECT_EQ(Card("grave")->MaxLevelIndex(), 1);
    EXPECT_TRUE(Card("grave")->IsUpgradeable());
    EXPECT_EQ(Card("grave")->GetLevelUp(1)->Description(), "More");
    EXPECT_EQ(Card("cast")->MaxLevelIndex(), 2);
    EXPECT_EQ(Card("tower")->MaxLevelIndex(), 0);
    // Index 0 is the level a card starts at and has no level-up asset; an index past the last
    // level gives null as well.
    EXPECT_EQ(Card("tower")->GetLevelUp(0), nullptr);
    EXPECT_EQ(Card("tower")->GetLevelUp(3), nullptr);
}

// The tower's texts come from the upgrade that its addBuildingUpgrade names. The mirror card has
// no such link, so its guid stands in for the name, and its text and icon stay empty.
TEST_F(BuildingCards, TakeTheirNameTextAndIconFromTheirCard) {
    EXPECT_EQ(Card("tower")->Name(), "Archer Tower");
    EXPECT_EQ(Card("tower")->Description(), "Shoots");
    EXPECT_EQ(Card("tower")->Icon().name, "icons/star");
    EXPECT_EQ(Card("mirror")->Name(), "mirror");
    EXPECT_EQ(Card("mirror")->Description(), "");
    EXPECT_TRUE(Card("mirror")->Icon().IsEmpty());
    EXPECT_TRUE(Card("mirror")->IsTargetable());
}

TEST_F(BuildingCards, ActionCardsTargetAndDescribeThemselves) {
    // Get accepts a base type, so the random buff card can be read as a BuffBuildingData.
    const auto& randomBuff = defs.Get<BuffBuildingData>("random_buff");
    EXPECT_EQ(randomBuff.BuildingType(), BuildingType::BUFF);
    EXPECT_EQ(randomBuff.Template(), nullptr);
    EXPECT_TRUE(randomBuff.AcceptsBuildingData(Card("tower")));
    EXPECT_FALSE(randomBuff.AcceptsBuildingData(Card("spawn")));

    // Two conditions apply: the target type must accept the card, and the card must not be the
    // replacement itself. The tower passes the first and fails the second, the graveyard fails the
    // first, and the spawn card passes both.
    const auto& reforge = defs.Get<ReforgeBuildingData>("reforge");
    EXPECT_FALSE(reforge.CanTargetBuilding(Card("tower")));  // already the replacement's kind
    EXPECT_TRUE(reforge.CanTargetBuilding(Card("spawn")));
    EXPECT_FALSE(reforge.CanTargetBuilding(Card("grave")));
    // The text uses the replacement's display name, which in turn comes from the upgrade linked to
    // the tower card.
    EXPECT_THAT(reforge.GetDescription(), ::testing::ElementsAre("Reforge into Archer Tower"));

    // This card authors no target type, yet it refuses the cast card, so the default is narrower
    // than ALL.
    const auto& salvage = defs.Get<DeconstructBuildingData>("salvage");
    EXPECT_TRUE(salvage.CanTargetBuilding(Card("tower")));
    EXPECT_FALSE(salvage.CanTargetBuilding(Card("cast")));
    EXPECT_THAT(salvage.GetDescription(),
                ::testing::ElementsAre("Destroy and gain 3 cards of the same type"));
}

// DAMAGE is authored twice, as 2 and then 3, and the result is 3 and not 5: a later module
// replaces the earlier amount. The HP entry is the 5 of the global flat module; the proportional
// HP module adds nothing to the map.
TEST_F(BuildingCards, ABuffCardsBaseStatValuesAreItsFlatUnitAmountsTheLaterWinning) {
    const OrderedMap<UnitStatType, float> values = defs.Get<BuffBuildingData>("buff").GetBaseStatValues();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values.at(UnitStatType::DAMAGE), 3);
    EXPECT_FLOAT_EQ(values.at(UnitStatType::HP), 5);
    EXPECT_TRUE(defs.Get<BuffBuildingData>("random_buff").GetBaseStatValues().empty());
}

// The target type alone would accept the tower, as the filter test shows, but with no modules
// there is no effect to apply, so both effect checks say no and the description is empty. The last
// line contrasts this with an ordinary building card, which does require adjacency.
TEST_F(BuildingCards, APowerUpWithoutModulesAffectsNothing) {
    const auto& power = defs.Get<PowerUpBuildingData>("power");
    EXPECT_FALSE(power.RequiresAdjacencyToAffect());
    EXPECT_TRUE(power.TargetsRandomBuildings());
    EXPECT_FALSE(power.AffectsFuturePlacements());
    EXPECT_FALSE(power.WouldHaveEffect(*Card("tower")));
    EXPECT_FALSE(power.CanAffectBuildingType(*Card("tower")));
    EXPECT_THAT(power.GetDescription(), ::testing::IsEmpty());
    EXPECT_TRUE(Card("tower")->RequiresAdjacencyToAffect());
}

TEST_F(BuildingCards, PreviewWhatTheyWouldDoToAStandingBuilding) {
    // Starts from the card alone. The tests fill in just the values that the previews read, here a
    // final DAMAGE of 10.
    StandingBuilding spawn(*Card("spawn"));
    spawn.unitFinal = {{UnitStatType::DAMAGE, 10}};
    const auto& levelUp = defs.Get<LevelUpBuildingData>("level_up");
    // The level-3 asset alone makes level index 2 the maximum.
    for (int levelIndex : {0, 1, 2}) {
        spawn.levelIndex = levelIndex;
        EXPECT_EQ(levelUp.CanTargetBuilding(spawn), levelIndex < 2) << levelIndex;
    }
    EXPECT_FALSE(levelUp.CanTargetBuilding(StandingBuilding(*Card("cast"))));   // not a unit or tower
    EXPECT_FALSE(levelUp.CanTargetBuilding(StandingBuilding(*Card("tower"))));  // no levels to reach
    // Index 1 is level 2, so the text names level 3 as the next one.
    spawn.levelIndex = 1;
    EXPECT_THAT(levelUp.GetUpgradeDescription(spawn), ::testing::ElementsAre("Level Up to Lv. 3"));

    // A level-up's preview: its own line first, then the modules' short lines, the empty ones left out.
    EXPECT_THAT(Card("spawn")->GetLevelUp(2)->GetUpgradeDescription(spawn), ::testing::ElementsAre("Lv. 3"));
    EXPECT_THAT(Card("grave")->GetLevelUp(1)->GetUpgradeDescription(StandingBuilding(*Card("grave"))),
                ::testing::ElementsAre("More"));
    // 10 + 2 = 12 for the flat module; the debuff module without text adds no line.
    EXPECT_THAT(defs.Get<PowerUpBuildingData>("boost").GetUpgradeDescription(spawn),
                ::testing::ElementsAre("ATK: 10 -> 12"));
}

// The tower is listed twice. The list keeps both entries, hence the size of 3, while a lookup by
// guid gives the one shared card. A card that exists in the database but not in the list is not
// found.
TEST_F(BuildingCards, TheCollectionFindsCardsByGuid) {
    const auto& all = defs.Get<BuildingDataCollection>("all");
    EXPECT_EQ(all.GetByGuid("spawn"), Card("spawn"));
    EXPECT_EQ(all.GetByGuid("tower"), Card("tower"));
    EXPECT_EQ(all.GetByGuid("mirror"), nullptr);  // not in the list
    EXPECT_EQ(all.BuildingDataList().size(), 3u);
}

// Main DAMAGE and HEAL_AMOUNT are read from the unit or tower that owns the ability, other stats
// from the ability itself. The arrow ability authors DAMAGE 99 so that a wrong source shows: as
// the tower's main ability it gives the tower's 14, but as the unit's secondary ability it gives
// 99. Its CAST_RANGE of 7 comes from the ability in either case.
TEST_F(BuildingCards, TheResolverReadsTheOwnersStatsForMainDamageAndHealing) {
    using R = BuildingDataStatResolver;
    EXPECT_EQ(R::GetUnitData(Card("spawn")), &defs.Get<UnitData>("u"));
    // A tower card has no unit, so the unit data is null, yet GetUnitStat still answers for it
    // from the tower's stats.
    EXPECT_EQ(R::GetUnitData(Card("tower")), nullptr);
    EXPECT_EQ(R::GetUnitStat(Card("tower"), UnitStatType::DAMAGE), 14.0f);
    EXPECT_EQ(R::GetUnitStats(Card("mirror")), nullptr);
    EXPECT_EQ(R::GetAbilityStat(Card("tower"), AbilityTargetType::MAIN, AbilityStatType::DAMAGE), 14.0f);
    EXPECT_EQ(R::GetAbilityStat(Card("cast"), AbilityTargetType::MAIN, AbilityStatType::HEAL_AMOUNT), 3.0f);
    EXPECT_EQ(R::GetAbilityStat(Card("tower"), AbilityTargetType::MAIN, AbilityStatType::CAST_RANGE), 7.0f);
    EXPECT_EQ(R::GetAbilityStat(Card("spawn"), AbilityTargetType::SECONDARY, AbilityStatType::DAMAGE), 99.0f);
    EXPECT_EQ(R::GetAbilityData(Card("grave"), AbilityTargetType::SECONDARY),
              &defs.Get<AbilityData>("arrow"));
    // Slots that the unit or tower does not fill, and a null card, give null and no failure.
    EXPECT_EQ(R::GetAbilityData(Card("spawn"), AbilityTargetType::ON_HIT), nullptr);
    EXPECT_EQ(R::GetAbilityData(Card("tower"), AbilityTargetType::SECONDARY), nullptr);
    EXPECT_EQ(R::GetAbilityData(nullptr, AbilityTargetType::MAIN), nullptr);
    // The first member of the pair tells whether the value comes from the unit. The main ability's
    // damage does, with the unit's 9; the death slot does not, and then the number is 0.
    EXPECT_EQ(
        R::TryGetUnitDerivedAbilityStat(Card("spawn"), AbilityTargetType::MAIN, AbilityStatType::DAMAGE),
        std::make_pair(true, 9.0f));
    EXPECT_EQ(
        R::TryGetUnitDerivedAbilityStat(Card("spawn"), AbilityTargetType::DEATH, AbilityStatType::DAMAGE),
        std::make_pair(false, 0.0f));
}

}  // namespace
}  // namespace quorvane::test
