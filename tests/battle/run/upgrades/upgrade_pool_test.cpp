/*
 * Drives a run's upgrade pool through picks and compares the guids it still offers, in order, with
 * what the cards' maximums, additions and removals imply. Each test builds its own UpgradesWorld
 * over PoolCards and calls Initialize after unlocking building cards, because that call brings
 * them into the pool. Pick then changes the system, Pool reads it back, and signal handlers write
 * down what is announced. The last test listens through GameplayUpgradePicks, which passes on
 * names instead of definitions.
 */
#include "battle/run/upgrades/gameplay_upgrade_picks.h"
#include "engine/base/log.h"
#include "upgrades_world.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The limits and links the tests play on: barracks leaves after one offer pick and tower after
// three, while a tower pick adds drill and retired. A drill pick removes retired, and again adds
// barracks and retired, so one pick can show both a return and a refused return.
DefinitionFiles PoolCards() {
    DefinitionFiles files;
    for (const auto& file :
         BuildingCardFiles("barracks", "UnitSpawnBuildingData", R"(, "maxUpgradesAmount": 1)"))
        files.push_back(file);
    for (const auto& file :
         BuildingCardFiles("tower", "TowerBuildingData",
                           R"(, "maxUpgradesAmount": 3, "addUpgrades": ["drill", "retired"])"))
        files.push_back(file);
    files.push_back(
        {"upgrades/drill.json", R"({"guid": "drill", "$type": "RewardUpgrade", "maxUpgradesAmount": 1,
        "removeUpgrades": ["retired"]})"});
    files.push_back({"upgrades/retired.json", R"({"guid": "retired", "$type": "RewardUpgrade"})"});
    files.push_back({"upgrades/again.json", R"({"guid": "again", "$type": "RewardUpgrade",
        "addUpgrades": ["barracks", "retired"]})"});
    return files;
}

TEST(UpgradePool, StartsWithTheUnlockedBuildingCardsInHeroOrderWithoutRepeats) {
    UpgradesWorld world(PoolCards());
    // The second tower is dropped and the first keeps its place, so the pool reads tower,
    // barracks.
    world.Unlock({"tower", "barracks", "tower"});
    world.system->Initialize();
    EXPECT_THAT(world.Pool(), ElementsAre("tower", "barracks"));
}

TEST(UpgradePool, OnlyAnOfferPickCountsTowardsTheMaximum) {
    UpgradesWorld world(PoolCards());
    world.Unlock({"barracks", "tower"});
    world.system->Initialize();
    // Five picks from other sources leave barracks in the pool although its maximum is one; the
    // single Default pick after the loop takes it out.
    for (UpgradeSource source :
         {UpgradeSource::BossChest, UpgradeSource::MysteryShop, UpgradeSource::FortuneWheel,
          UpgradeSource::CardPurchase, UpgradeSource::Reroll})
        world.Pick("barracks", source);
    EXPECT_THAT(world.Pool(), ElementsAre("barracks", "tower"));
    world.Pick("barracks");
    EXPECT_THAT(world.Pool(), ElementsAre("tower"));

    // A maximum of three: offered until the third offer pick.
    world.Pick("tower");
    world.Pick("tower");
    // Two of three picks are counted. Both added drill and retired, yet the pool lists each of
    // them once.
    EXPECT_EQ(world.system->Repository().AppliedCount(world.Upgrade("tower")), 2);
    EXPECT_THAT(world.Pool(), ElementsAre("tower", "drill", "retired"));
    world.Pick("tower");
    EXPECT_THAT(world.Pool(), ElementsAre("drill", "retired"));
    // The third pick takes tower out of the pool, and its count then reads 0, not 3.
    EXPECT_EQ(world.system->Repository().AppliedCount(world.Upgrade("tower")), 0);
}

TEST(UpgradePool, ARetiredUpgradeNeverRejoinsButOneThatReachedItsMaximumCan) {
    UpgradesWorld world(PoolCards());
    world.Unlock({"barracks", "tower"});
    world.system->Initialize();
    world.Pick("tower");
    world.Pick("barracks");
    // The tower pick added drill and retired, and barracks has left by its own maximum. Drill now
    // leaves by its maximum and takes retired with it, so tower alone remains.
    world.Pick("drill");
    EXPECT_THAT(world.Pool(), ElementsAre("tower"));
    // The card again is not in the pool, and a pick does not need it to be. Barracks left by its
    // count and returns; retired was removed and stays out.
    world.Pick("again");
    EXPECT_THAT(world.Pool(), ElementsAre("tower", "barracks"));
    // A pick of the tower adds both again: the drill left by its count and comes back, the retired one not.
    world.Pick("tower");
    EXPECT_THAT(world.Pool(), ElementsAre("tower", "barracks", "drill"));
}

TEST(UpgradePool, AnOfferPickIsRecordedAndAnnouncedWhileItsOfferIsOnDisplay) {
    UpgradesWorld world(PoolCards());
    world.Unlock({"barracks", "tower"});
    world.system->Initialize();
    // The offer has to be up before the picks, since the handler below expects it on display. It
    // has three entries although the pool holds just two cards.
    world.system->RefreshThreeUpgrades();
    std::vector<std::string> heard;
    Connections connections;
    // This signal is raised for offer picks alone, so the tower pick from the boss chest reaches
    // only the observed signal.
    connections +=
        world.system->OnUpgradeApplied.Connect([&](const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
            EXPECT_EQ(source, UpgradeSource::Default);
            EXPECT_EQ(world.system->ActiveUpgradesSelection().size(), 3u);
            heard.push_back("picked " + upgrade.Guid());
        });
    connections += world.system->OnUpgradeAppliedObserved.Connect(
        [&](const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
            heard.push_back("observed " + upgrade.Guid() +
                            (source == UpgradeSource::Default ? "" : " elsewhere"));
        });
    world.Pick("barracks");
    world.Pick("tower", UpgradeSource::BossChest);
    world.Pick("drill");
    // For one offer pick the applied signal comes before the observed one.
    EXPECT_THAT(heard, ElementsAre("picked barracks", "observed barracks", "observed tower elsewhere",
                                   "picked drill", "observed drill"));
    // Barracks and drill count as selected; the tower from the boss chest does not.
    EXPECT_EQ(world.system->TotalSelectedUpgradesCount(), 2);
    ASSERT_EQ(world.system->LastSelectedUpgradesRecord().size(), 2u);
    world.system->ClearLastSelectedUpgradesRecord();
    EXPECT_THAT(world.system->LastSelectedUpgradesRecord(), IsEmpty());
    // Every building card played, from any source, is no longer new to the runs.
    EXPECT_THAT(world.sources.cleared, ElementsAre(&world.Card("barracks"), &world.Card("tower")));
}

TEST(UpgradePool, AnUnknownGuidIsLoggedAndAppliesNothing) {
    UpgradesWorld world(PoolCards());
    world.Unlock({"barracks"});
    world.system->Initialize();
    int observed = 0;
    Connections connections;
    connections += world.system->OnUpgradeAppliedObserved.Connect(
        [&](const BaseGameplayUpgrade&, UpgradeSource) { ++observed; });
    log::Capture capture;
    world.system->ApplyUpgrade("missing", UpgradeSource::Default);
    EXPECT_TRUE(capture.Contains("<color=#EA0003>UPGRADE NOT FOUND <missing></color>")) << capture.Text();
    EXPECT_EQ(observed, 0);
    // A known guid through the same overload shows that the handler was connected, so the 0 above
    // means that nothing was applied.
    world.system->ApplyUpgrade("barracks", UpgradeSource::Default);
    EXPECT_EQ(observed, 1);
    EXPECT_THAT(world.Pool(), IsEmpty());
}

TEST(UpgradePool, ARandomDrawLeavesThePoolAndAnEmptyPoolGivesCoins) {
    UpgradesWorld world(PoolCards());
    // With nothing unlocked the pool is empty, and the draw gives the card the config names as
    // addCoinsUpgrade.
    world.system->Initialize();
    EXPECT_EQ(&world.system->GetRandomUpgrade(), &world.Upgrade("coins"));
    world.Unlock({"barracks"});
    world.system->Initialize();
    EXPECT_EQ(&world.system->GetRandomUpgrade(), &world.Upgrade("barracks"));
    // The draw does not take the card out; barracks is still in the pool afterwards.
    EXPECT_THAT(world.Pool(), ElementsAre("barracks"));
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

TEST(UpgradePicks, ReportEveryOfferPickByNameWithTheOfferItCameFrom) {
    UpgradesWorld world(PoolCards());
    world.Unlock({"barracks", "tower"});
    world.system->Initialize();
    GameplayUpgradePicks picks(*world.system);
    world.system->RefreshThreeUpgrades();
    std::vector<std::string> heard;
    Connection connection = picks.OnUpgradeApplied().Connect([&](const std::string& name) {
        heard.push_back(name);
        EXPECT_EQ(picks.ActiveUpgradesSelection().size(), 3u);
    });
    // The shop pick is applied but not reported, so barracks is the one name heard.
    // BuildingCardFiles uses the same text for name and guid, which is why it reads like a guid.
    world.Pick("tower", UpgradeSource::MysteryShop);
    world.Pick("barracks");
    EXPECT_THAT(heard, ElementsAre("barracks"));
}

}  // namespace
}  // namespace quorvane::test
