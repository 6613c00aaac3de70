/*
 * Checks how levels gained in a run turn into a sequence of upgrade picks. A level raises what the
 * presenter owes; displaying the owed level-ups opens the panel once and turns them into a count
 * of pending picks. A pick goes to the upgrades system first and to the presenter second, which
 * lowers the count until the panel closes and the caller's callback runs. The fake panel holds
 * that closing callback, so a test can see when a sequence ends as well as what is still owed.
 */
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "battle/waves/wave_driver_fixture.h"
#include "upgrades_world.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// The upgrades panel as the presenter drives it: it applies a pick, reports it, and closes when no
// pick remains.
class FakeUpgradesPanel final : public IUpgradesPanelNavigation {
  public:
    void OpenUpgradesPanel(std::function<void()> onClosed) override {
        ++opened;
        _onClosed = std::move(onClosed);
    }
    void RerollUpgrades() override { ++rerolls; }
    Event<>& OnUpgradesSpawned() override { return spawned; }

    // Takes the first card of the current offer. The count is read only after the presenter has
    // heard of the pick, so the last pick of a sequence is the one that closes the panel.
    void Pick(UpgradesWorld& world, GameplayUpgradesPresenter& presenter) {
        world.system->ApplyUpgrade(world.system->ActiveUpgradesSelection().front().Upgrade(),
                                   UpgradeSource::Default);
        presenter.OnUpgradeApplied();
        // The exchange empties _onClosed before the callback runs, so IsOpen() is already false
        // inside it, and a callback that opens the panel again keeps its new _onClosed.
        if (!presenter.HasMorePendingUpgrades() && _onClosed)
            std::exchange(_onClosed, nullptr)();
    }
    bool IsOpen() const { return static_cast<bool>(_onClosed); }

    int opened = 0;
    int rerolls = 0;
    Event<> spawned;

  private:
    std::function<void()> _onClosed;
};

class LevelUpOffers : public ::testing::Test {
  protected:
    LevelUpOffers()
        : world(DefinitionFiles{{"upgrades/gold.json", R"({"guid": "gold", "$type": "RewardUpgrade"})"}}),
          levels(driver.stages, *driver.waves),
          presenter(*world.system, levels, panel) {
        world.system->Initialize();
        presenter.Initialize();
        counts += presenter.OnPendingUpgradesCountChanged.Connect(
            [this](std::int32_t left) { heard.push_back(left); });
    }

    WaveDriver driver;
    UpgradesWorld world;
    GameplayLevelSystem levels;
    FakeUpgradesPanel panel;
    GameplayUpgradesPresenter presenter;
    std::vector<std::int32_t> heard;
    // Declared last, so it is destroyed before heard and before the presenter whose event it is
    // connected to.
    Connections counts;
};

TEST_F(LevelUpOffers, ThreeLevelsOfOneWaveAreOneSequenceOfThreePicks) {
    for (int i = 0; i < 3; ++i)
        levels.IncreaseLevel();
    int completed = 0;
    presenter.DisplayLevelUpUpgrades([&] { ++completed; });
    EXPECT_EQ(panel.opened, 1);
    // The owed levels move into the sequence as soon as it is shown, before the first pick.
    EXPECT_FALSE(presenter.HasPendingLevelUps());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(world.system->ActiveUpgradesSelection().size(), 3u);
        panel.Pick(world, presenter);
    }
    // The starting count of 3 is not announced; only the drops after each pick are heard.
    EXPECT_THAT(heard, ElementsAre(2, 1, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.system->LastSelectedUpgradesRecord().size(), 3u);
    EXPECT_EQ(panel.opened, 1);
}

TEST_F(LevelUpOffers, ALevelGainedDuringASequenceWaitsForTheNextOne) {
    levels.IncreaseLevel();
    int completed = 0;
    presenter.DisplayLevelUpUpgrades([&] { ++completed; });
    // This level arrives while one pick is pending. It must not lengthen the open sequence, so a
    // single pick still closes the panel and the new level stays owed.
    levels.IncreaseLevel();
    panel.Pick(world, presenter);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_TRUE(presenter.HasPendingLevelUps());
    presenter.DisplayLevelUpUpgrades([&] { ++completed; });
    EXPECT_EQ(presenter.PendingUpgradesCount(), 1);
    panel.Pick(world, presenter);
    EXPECT_EQ(completed, 2);
    // The record holds the picks of the latest sequence only.
    EXPECT_EQ(world.system->LastSelectedUpgradesRecord().size(), 1u);
}

TEST_F(LevelUpOffers, NoOwedLevelCallsBackAtOnceAndOpensNothing) {
    int completed = 0;
    presenter.DisplayLevelUpUpgrades([&] { ++completed; });
    // A count of zero with a null callback has to return without calling it; completed stays at 1
    // from the call before.
    presenter.DisplayUpgrades(0, nullptr);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(panel.opened, 0);
    EXPECT_TRUE(world.Offer().empty());
}

TEST_F(LevelUpOffers, ARerollGoesThroughThePanelAndKeepsTheCount) {
    presenter.DisplayUpgrades(2, nullptr);
    presenter.RerollCurrentUpgrades();
    EXPECT_EQ(panel.rerolls, 1);
    presenter.RerollThreeUpgrades();
    // Neither kind of reroll uses up a pick, so two picks are still needed to close the panel.
    EXPECT_EQ(presenter.PendingUpgradesCount(), 2);
    EXPECT_EQ(world.Offer().size(), 3u);
    // After the last pick no further offer is built.
    panel.Pick(world, presenter);
    panel.Pick(world, presenter);
    EXPECT_FALSE(panel.IsOpen());
}

TEST_F(LevelUpOffers, StopsCountingLevelsOnceDisposed) {
    presenter.Dispose();
    levels.IncreaseLevel();
    EXPECT_FALSE(presenter.HasPendingLevelUps());
    presenter.AddPendingUpgrades(2);
    // No level is owed, so the two picks added by hand are left as they were.
    presenter.DisplayLevelUpUpgrades(nullptr);
    EXPECT_EQ(presenter.PendingUpgradesCount(), 2);
}

}  // namespace
}  // namespace quorvane::test
