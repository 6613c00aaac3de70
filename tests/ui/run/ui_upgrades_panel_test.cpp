#include "ui/run/upgrades/ui_upgrades_panel.h"
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "battle/run/upgrades/upgrades_world.h"
#include "battle/waves/wave_driver_fixture.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/run/upgrades/ui_peek_button.h"
#include "ui/run/upgrades/ui_upgrade_item.h"
#include "ui/run/upgrades/ui_upgrade_progress_indicator.h"
#include "ui/run/upgrades/upgrades_panel_views.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// The navigation as the battle's interface answers it: the presenter opens this panel.
class PanelNavigation final : public IUpgradesPanelNavigation {
  public:
    void OpenUpgradesPanel(std::function<void()> onClosed) override { panel->Open(std::move(onClosed)); }
    void RerollUpgrades() override { panel->RerollUpgrades(); }
    Event<>& OnUpgradesSpawned() override { return panel->OnUpgradesSpawned; }
    UIUpgradesPanel* panel = nullptr;
};

test::DefinitionFiles Cards() {
    test::DefinitionFiles files;
    for (const char* guid : {"barracks", "archers", "mages", "forge"})
        for (auto& file : test::BuildingCardFiles(guid, "UnitSpawnBuildingData",
                                                  R"(, "description": "Fields three soldiers")"))
            files.push_back(file);
    return files;
}

class UIUpgradesPanelTest : public UITest {
  protected:
    UIUpgradesPanelTest() : world(Cards()), levels(driver.stages, *driver.waves) {
        world.Unlock({"barracks", "archers", "mages", "forge"});
        world.system->Initialize();
        views = std::make_unique<UpgradesPanelViews>(BuildUpgradesPanel(Canvas(), theme));
        navigation.panel = &views->panel;
        views->panel.Inject(*world.system, presenter, nullptr, nullptr);
        views->progress.Inject(presenter);
        applied = world.system->OnUpgradeApplied.Connect(
            [this](const BaseGameplayUpgrade& upgrade, UpgradeSource) { picks.push_back(upgrade.Guid()); });
    }
    ~UIUpgradesPanelTest() override { Canvas().SetActive(false); }

    UIUpgradeItem& Card(std::size_t index) { return *views->panel.UIUpgradeItems().at(index); }
    void Click(std::size_t index) {
        Card(index).GetButton().onClick();
        Step();
    }
    std::vector<float> DotAlphas() {
        std::vector<float> alphas;
        for (const UIUpgradeProgressItem& dot : views->progress.ProgressItems())
            alphas.push_back(dot.Group().GetNode().IsActiveSelf() ? dot.Group().Alpha() : -1);
        return alphas;
    }

    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    test::WaveDriver driver;
    test::UpgradesWorld world;
    GameplayLevelSystem levels;
    PanelNavigation navigation;
    GameplayUpgradesPresenter presenter{*world.system, levels, navigation};
    std::unique_ptr<UpgradesPanelViews> views;
    std::vector<std::string> picks;
    Connection applied;
};

TEST_F(UIUpgradesPanelTest, ASequenceDealsAFreshOfferAfterEachPickAndClosesAfterTheLast) {
    int closed = 0;
    presenter.DisplayUpgrades(3, [&] { ++closed; });
    Step();
    ASSERT_TRUE(views->panel.GetNode().IsActiveSelf());
    ASSERT_EQ(views->panel.UIUpgradeItems().size(), 3u);
    EXPECT_EQ(Card(1).Index(), 1);
    EXPECT_EQ(DotAlphas(), (std::vector<float>{1, 0.1f, 0.1f, -1, -1, -1}));

    // The game is paused: the panel runs in real time all the same.
    timeScale = 0;
    const std::string chosen = Card(1).Upgrade()->Guid();
    Click(1);
    Click(0);  // a second choice while one is applied is ignored
    EXPECT_TRUE(views->panel.IsSelectionLocked());
    EXPECT_FALSE(views->panel.UIUpgradeItems().front()->IsSelectable());
    StepSeconds(0.5f);
    EXPECT_NEAR(Card(1).GetNode().LocalScale().x, 1.15f, 0.02f);
    EXPECT_NEAR(Card(0).GetNode().LocalScale().x, 0.85f, 0.02f);
    EXPECT_TRUE(picks.empty());
    StepSeconds(0.3f);
    EXPECT_EQ(picks, (std::vector<std::string>{chosen}));
    EXPECT_EQ(DotAlphas(), (std::vector<float>{0.5f, 1, 0.1f, -1, -1, -1}));
    StepSeconds(0.2f);
    ASSERT_EQ(views->panel.UIUpgradeItems().size(), 3u);
    EXPECT_FALSE(views->panel.IsSelectionLocked());

    for (int pick = 0; pick < 2; ++pick) {
        Click(2);
        StepSeconds(1.0f);
    }
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(views->panel.GetNode().IsActiveSelf());
    EXPECT_TRUE(views->panel.UIUpgradeItems().empty());
}

TEST_F(UIUpgradesPanelTest, ASinglePickShowsNoDotsAndACardShowsOnlyTheLinesItHas) {
    presenter.DisplayUpgrades(1, nullptr);
    Step();
    EXPECT_EQ(DotAlphas(), (std::vector<float>(6, -1)));
    Node& card = Card(0).GetNode();
    EXPECT_TRUE(card.Find("Description0")->IsActiveSelf());
    EXPECT_EQ(card.Find("Description0")->GetComponent<Text>()->GetText(), "Fields three soldiers");
    EXPECT_FALSE(card.Find("Description1")->IsActiveSelf());
    EXPECT_EQ(card.Find("Title")->GetComponent<Text>()->GetText(), Card(0).Upgrade()->Name());
    EXPECT_FALSE(card.Find("BestPick")->IsActiveSelf());
    EXPECT_FALSE(card.Find("NewMark")->IsActiveSelf());  // no unit card behind it
}

TEST_F(UIUpgradesPanelTest, ARerollClearsTheCardsAtOnceAndDealsANewOfferLater) {
    presenter.DisplayUpgrades(1, nullptr);
    Step();
    int spawned = 0;
    Connection heard = views->panel.OnUpgradesSpawned.Connect([&] { ++spawned; });
    presenter.RerollCurrentUpgrades();
    presenter.RerollCurrentUpgrades();  // ignored while the first waits
    EXPECT_TRUE(views->panel.IsRerolling());
    EXPECT_TRUE(views->panel.UIUpgradeItems().empty());
    StepSeconds(0.2f);
    EXPECT_EQ(spawned, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(spawned, 1);
    EXPECT_FALSE(views->panel.IsRerolling());
    EXPECT_EQ(views->panel.UIUpgradeItems().size(), 3u);
    EXPECT_EQ(presenter.PendingUpgradesCount(), 1);

    // No reroll during a choice.
    Click(0);
    presenter.RerollCurrentUpgrades();
    EXPECT_FALSE(views->panel.IsRerolling());
}

TEST_F(UIUpgradesPanelTest, HoldingThePeekButtonHidesThePanelAndReleasingItBringsItBack) {
    presenter.DisplayUpgrades(1, nullptr);
    Step();
    auto& group = *views->panel.GetNode().GetComponent<CanvasGroup>();
    auto& peek = *views->panel.GetNode().Find("UIPeekButton")->GetComponent<UIPeekButton>();
    peek.OnPointerDown({});
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.IsInteractable());
    peek.OnPointerUp({});
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.IsInteractable());
}

}  // namespace
}  // namespace quorvane::testing
