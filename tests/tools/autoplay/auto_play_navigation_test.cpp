/*
 * Opens popups and panels on a navigation that answers for the interface: a popup settles itself
 * inside the call that opens it, while a panel stays open until a pick or a close. The fixture
 * hands the navigation its wave count and castle health as callbacks, so a test can change them
 * between two results and see which values were kept. Navigation and test share one session, and
 * the first result it is given is the one its report holds.
 */
#include "tools/autoplay/auto_play_navigation.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "defs/upgrades/building_upgrades.h"
#include "tools/autoplay/auto_play_session.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// The members are built in order, the session from the settings and the navigation from the
// session, so none may move above what it uses.
class AutoPlayInterface : public ::testing::Test {
  protected:
    GameplaySimulationSettings strategy;
    AutoPlaySession session{strategy, 1, false};
    int waves = 4;
    float health = 0.5f;
    AutoPlayNavigation navigation{session, [this] { return waves; }, [this] { return health; }};
};

TEST_F(AutoPlayInterface, TheUpgradesPanelShowsItsOfferAsItOpensAndClosesOnce) {
    int spawned = 0, closed = 0;
    // The panel already has to count as open when the signal is raised, since a listener may act
    // on it from inside the call.
    Connection heard = navigation.OnUpgradesSpawned().Connect([&] {
        ++spawned;
        EXPECT_TRUE(navigation.IsUpgradesPanelOpen());
    });
    navigation.OpenUpgradesPanel([&] { ++closed; });
    EXPECT_EQ(spawned, 1);
    navigation.CloseUpgradesPanel();
    navigation.CloseUpgradesPanel();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(navigation.IsUpgradesPanelOpen());
}

TEST_F(AutoPlayInterface, AClosingCallbackMayOpenTheNextOffer) {
    int opened = 0;
    // The callback captures itself by reference, so it must outlive the panel opened with it. It
    // counts closings: the first and second open the panel again and the third does not, so three
    // closes leave it shut.
    std::function<void()> again = [&] {
        if (++opened < 3)
            navigation.OpenUpgradesPanel(again);
    };
    navigation.OpenUpgradesPanel(again);
    navigation.CloseUpgradesPanel();
    // The panel must be marked closed before its callback runs; done afterwards, that would wipe
    // out the opening made inside the callback.
    EXPECT_TRUE(navigation.IsUpgradesPanelOpen());
    navigation.CloseUpgradesPanel();
    navigation.CloseUpgradesPanel();
    EXPECT_EQ(opened, 3);
    EXPECT_FALSE(navigation.IsUpgradesPanelOpen());
}

TEST_F(AutoPlayInterface, DecidesAtOnceAndEndsTheSessionWithTheFirstResult) {
    bool revived = false, declined = false, continued = false, quit = false, camera = false;
    navigation.OpenRevivePopup([&] { revived = true; }, [&] { declined = true; });
    navigation.OpenRestoreGameplayPopup([&] { continued = true; }, [&] { quit = true; });
    navigation.SwitchToState(CameraStateType::FIGHT, [&] { camera = true; });
    EXPECT_FALSE(revived);
    EXPECT_TRUE(declined);
    EXPECT_TRUE(continued);
    EXPECT_FALSE(quit);
    EXPECT_TRUE(camera);
    EXPECT_TRUE(navigation.DisplaysWithQueuedChanges().empty());

    EXPECT_FALSE(session.HasEnded());
    navigation.OpenDefeatPopup(0);
    // Changed between the two popups, so a report taken from the later one would show 9 waves and
    // a victory.
    waves = 9;
    navigation.OpenVictoryPopup(0);
    const AutoPlayReport report = session.Report(1.0);
    EXPECT_EQ(report.result, AutoPlayResult::Defeat);
    EXPECT_EQ(report.waves, 4);
    EXPECT_FLOAT_EQ(report.castleHealth, 0.5f);
    // The session was built with 1 and the report says 2: the stage is counted from zero inside
    // and from one in the report.
    EXPECT_EQ(report.stage, 2);
}

TEST(AutoPlaySessionTest, MeasuresTheTimeSinceTheRunLastMoved) {
    GameplaySimulationSettings strategy;
    AutoPlaySession session(strategy, 0, true);
    session.AddGameTime(5);
    session.NoteProgress();
    session.AddGameTime(2.5);
    // Progress is noted at 5 seconds and 2.5 more follow, so 2.5 have passed since then and 7.5 in
    // all.
    EXPECT_DOUBLE_EQ(session.SecondsSinceProgress(), 2.5);
    EXPECT_DOUBLE_EQ(session.GameSeconds(), 7.5);
    // A session that was given neither a victory nor a defeat reports a stall.
    EXPECT_EQ(session.Report(0).result, AutoPlayResult::Stalled);
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

TEST_F(AutoPlayInterface, TheRunePanelShowsItsOfferAtOnceAndHandsBackOnePickBeforeItCloses) {
    // The two are default-built alike, so the picks are collected and compared by address.
    RewardUpgrade first, second;
    int spawned = 0, revealed = 0, closed = 0;
    std::vector<const BaseGameplayUpgrade*> picks;
    IBossChestUpgradesPanel& panel = navigation.BossChestUpgradesPanel();
    Connection s = panel.OnUpgradesSpawned().Connect([&] { ++spawned; });
    Connection r = panel.OnUpgradesRevealed().Connect([&] { ++revealed; });
    navigation.OpenBossChestUpgradesPanel(
        {&first, &second}, [&](const BaseGameplayUpgrade& rune) { picks.push_back(&rune); },
        [&] { ++closed; });
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(revealed, 1);
    EXPECT_TRUE(panel.IsOpen());

    RewardUpgrade stranger;
    panel.SelectUpgrade(stranger);  // not offered: nothing happens
    EXPECT_TRUE(picks.empty());
    panel.SelectUpgrade(second);
    // This one is on offer too, but a pick has already been made and a second must not reach the
    // callback.
    panel.SelectUpgrade(first);
    panel.Close();
    EXPECT_EQ(picks, std::vector<const BaseGameplayUpgrade*>{&second});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel.IsOpen());
}

}  // namespace
}  // namespace quorvane::test
