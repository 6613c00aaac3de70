/*
 * Runs auto-play's rune pick from end to end: opening the panel raises its spawned event, the
 * fixture answers by asking the debug system to pick, and the panel closes once the tweens are
 * stepped. The run's boss chest keeps the applied counts, while the callbacks given to the panel
 * record handed-back runes and closings. Both tests keep the same order: open, check the open
 * panel, step one frame, check the result.
 */
#include "battle/board/grid_expand_config.h"
#include "battle/board/grid_expand_system.h"
#include "battle/minigames/boss_chest/boss_chest_world.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "battle/run/run_fixture.h"
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "tools/autoplay/auto_play_boss_chest_panel.h"
#include "tools/debug/auto_play_panels.h"
#include "tools/debug/gameplay_debug_system.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::IsEmpty;

const TestStage kOneWave({{{"enemy.goblin", 1, 7}}});

// Fills both panel interfaces with inert answers: the panels report themselves closed, and the
// callback passed to OpenUpgradesPanel is dropped. The two opened events share one object, so a
// handler on either would hear both.
class NoPanels final : public IAutoPlayPanels, public IUpgradesPanelNavigation {
  public:
    Event<>& OnUpgradesSpawned() override { return spawned; }
    void CloseUpgradesPanel() override {}
    bool IsUpgradesPanelOpen() const override { return false; }
    Event<>& OnMysteryCardShopOpened() override { return spawned; }
    void CloseMysteryCardShopPanel() override {}
    bool IsMysteryCardShopPanelOpen() const override { return false; }
    void OpenUpgradesPanel(std::function<void()>) override {}
    void RerollUpgrades() override {}
    Event<> spawned;
};

// Auto-play's rune picks on the panel that an auto-played run opens, with the strategy's empty lists.
class AutoPlayRunePick : public ::testing::Test {
  protected:
    AutoPlayRunePick()
        : runes({RuneFile("a"),
                 RuneFile("b"),
                 RuneFile("c"),
                 {"collections/runes.json", R"({"guid": "runes", "upgrades": ["a", "b", "c"]})"}}) {
        run.runeSources.collection = runes.sources.collection;
        run.bossChest.Initialize();
        settings.IsDebugMode = true;
        settings.UseSimulationSettings = true;
        settings.SimulationSettings = &strategy;
        panel.SetBossChest(&run.bossChest);
        // The pick happens inside the spawned event, so the rune is already counted when Open
        // returns, before a frame has passed.
        heard = panel.OnUpgradesSpawned().Connect([this] { system.SelectBossChestUpgrade(); });
    }

    void Open(std::vector<const BaseGameplayUpgrade*> offer) {
        panel.Open(
            std::move(offer), [this](const BaseGameplayUpgrade& rune) { handedBack.push_back(rune.Guid()); },
            [this] { ++closed; });
    }
    // Steps the run's tweens by a sixtieth of a second. Nothing else in the fixture advances them,
    // so a delayed close waits for this call.
    void Frame() { run.tweens.Step(1.0f / 60, 1.0f / 60); }

    RunWorld run{kOneWave};
    RuneWorld runes;
    GameplaySimulationSettings strategy;
    GameplayDebugSettings settings;
    NoPanels panels;
    GridExpandSystem expand{*GameContent().Find<GridExpandConfig>("grid_expand_config.main"), run.inventory,
                            run.slotGrid};
    GameplayUpgradesPresenter presenter{run.upgrades, run.levels, panels};
    AutoPlayBossChestPanel panel;
    // Members are constructed in declaration order, and this initializer names run, settings,
    // panels, expand, presenter and panel, so all of them must stay declared above it.
    GameplayDebugSystem system{{settings, run.driver.stages, panels, run.upgrades, presenter,
                                *run.driver.waves, run.machine, run.placement, expand,
                                run.driver.battle.Battle().EnemyUnits(), run.tweens, run.bossChest, panel}};
    Connection heard;
    std::vector<std::string> handedBack;
    int closed = 0;
};

TEST_F(AutoPlayRunePick, AnOfferedRuneIsCountedOnceAndThePanelClosesAFrameLater) {
    Open({&runes.Rune("a"), &runes.Rune("b"), &runes.Rune("c")});
    ASSERT_EQ(run.bossChest.AppliedCounts().size(), 1u);
    // Which rune gets picked is left open: the single counted entry only has to be one of those on
    // the panel.
    const auto& [rune, count] = *run.bossChest.AppliedCounts().begin();
    EXPECT_EQ(count, 1);
    EXPECT_THAT(panel.Upgrades(), ::testing::Contains(rune));
    EXPECT_TRUE(panel.IsOpen());
    Frame();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(handedBack, IsEmpty()) << "picked by auto-play itself, not handed back to be applied again";
    EXPECT_EQ(run.bossChest.AppliedCounts().begin()->second, 1);
}

TEST_F(AutoPlayRunePick, AnEmptyOfferClosesThePanelWithoutARune) {
    // With nothing to pick, the panel still opens and still needs the frame to close.
    Open({});
    EXPECT_TRUE(panel.IsOpen());
    Frame();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(run.bossChest.AppliedCounts().empty());
    EXPECT_THAT(handedBack, IsEmpty());
}

}  // namespace
}  // namespace quorvane::test
