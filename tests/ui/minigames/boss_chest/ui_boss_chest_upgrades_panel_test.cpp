/*
 * Plays the upgrades panel through its whole cycle on simulated frames: open, dissolve, cards
 * dealt, reels stopping in turn, a pick, close. The fixture builds the panel on the test canvas
 * and records in `picks` and `closed` what the panel's two callbacks report. Tests move time with
 * Step and StepSeconds and check the state at chosen moments, so their seconds are tied to the
 * panel's own animation timings. The pause flag is static in TimeService, which is why so many
 * tests end by checking that it was given back.
 */
#include "ui/minigames/boss_chest/ui_boss_chest_upgrades_panel.h"

#include "battle/minigames/boss_chest/boss_chest_world.h"
#include "battle/run/gameplay_debug_settings.h"
#include "core/time/time_service.h"
#include "engine/base/clock.h"
#include "engine/di/container.h"
#include "engine/gfx/draw_list.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/loop.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/minigames/boss_chest/boss_chest_panel_views.h"
#include "ui/minigames/boss_chest/ui_boss_chest_upgrade_item.h"
#include "ui/minigames/boss_chest/ui_icon_roller.h"
#include "ui/ui_fixture.h"

#include <gmock/gmock.h>

namespace quorvane::testing {
namespace {

// Four runes for offers of three, so a reroll has a rune outside the first offer. Only "a" has a
// description, and the test of the card lines relies on that.
test::DefinitionFiles Runes() {
    return {test::RuneFile("a", R"(, "icon": "icons/rune-rally", "description": "First line")"),
            test::RuneFile("b", R"(, "icon": "icons/rune-edge")"),
            test::RuneFile("c", R"(, "icon": "icons/rune-fury")"),
            test::RuneFile("d", R"(, "icon": "icons/rune-pack")"),
            {"collections/runes.json", R"({"guid": "runes", "upgrades": ["a", "b", "c", "d"]})"}};
}

class UIBossChestPanelTest : public UITest {
  protected:
    UIBossChestPanelTest() : runes(Runes()), views(BuildBossChestUpgradesPanel(Canvas(), theme)) {
        // The loop and the runner are declared above `time`, so they are already built here and
        // are destroyed after it.
        time.AttachEngine(loop, runner);
        // The settings go in by address: a test can still switch SkipAnimations on after this
        // constructor has run.
        views.panel.Inject(runes.system, nullptr, &debug);
    }
    // The body runs before any member is destroyed, so whatever the panel does when it is
    // deactivated still finds its theme, time and runes alive.
    ~UIBossChestPanelTest() override { Canvas().SetActive(false); }

    // Offers "a", "b" and "c" in this order, so later a click on Card(1) must hand back "b" and
    // one on Card(2) must hand back "c".
    void Open() {
        views.panel.Open(
            {&runes.Rune("a"), &runes.Rune("b"), &runes.Rune("c")},
            [this](const BaseGameplayUpgrade& rune) { picks.push_back(rune.Guid()); }, [this] { ++closed; });
        Step();
    }
    // The at() throws while the cards have not been dealt: the list is empty until the dissolve
    // ends.
    UIBossChestUpgradeItem& Card(std::size_t index) { return *views.panel.UIUpgradeItems().at(index); }
    // Runs from 1, fully dissolved, down to 0, fully shown.
    float Dissolve() const {
        return views.panel.DissolveMaterial().GetFloat(UIBossChestUpgradesPanel::DissolveProgress);
    }
    // From opening to pickable cards: the dissolve, the reveal delay, the last reel and the full cards.
    void RevealAll() { StepSeconds(0.6f + 0.5f + 3.0f + 0.6f + 0.5f); }

    // Members are built in this order, and the constructor needs it: the theme must be loaded
    // before `views` is built from it.
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    VirtualDeviceClock clock{0};
    di::Container project;
    Loop loop{clock, project};
    FixedTimeZone zone{TimeSpan(0, 0, 0)};
    TweenRunner runner;
    TimeService time{clock, zone};
    test::RuneWorld runes;
    GameplayDebugSettings debug;
    BossChestPanelViews views;
    std::vector<std::string> picks;
    int closed = 0;
};

TEST_F(UIBossChestPanelTest, ItDissolvesInSpinsStopsLeftToRightAndThenOffersFullCards) {
    int spawned = 0, revealed = 0;
    Connection s = views.panel.OnUpgradesSpawned().Connect([&] { ++spawned; });
    Connection r = views.panel.OnUpgradesRevealed().Connect([&] { ++revealed; });
    Open();
    EXPECT_TRUE(TimeService::IsPaused());
    EXPECT_GT(Dissolve(), 0.9f)
        << "the dissolve starts fully dissolved, centred on the screen without a chest";
    EXPECT_EQ(views.panel.DissolveMaterial().GetVector(UIBossChestUpgradesPanel::DissolveCenter).x, 0.5f);
    EXPECT_TRUE(views.panel.UIUpgradeItems().empty());
    StepSeconds(0.6f);
    EXPECT_EQ(Dissolve(), 0.0f);
    ASSERT_EQ(views.panel.UIUpgradeItems().size(), 3u);
    EXPECT_EQ(spawned, 1);
    EXPECT_TRUE(Card(0).IconRoller().IsRolling());
    EXPECT_FALSE(Card(0).IconRoller().ActiveImages().empty());

    // The reels stop 2, 2.5 and 3 s after the reveal starts, half a second after the cards came.
    StepSeconds(0.5f + 2.1f);
    // 2.1 s into the reveal only the first reel, due at 2 s, has stopped. The two steps of 0.5 s
    // that follow reach 2.6 s and 3.1 s, each just past the next stop.
    EXPECT_TRUE(Card(0).IsIconRevealed());
    EXPECT_FALSE(Card(1).IsIconRevealed());
    StepSeconds(0.5f);
    EXPECT_TRUE(Card(1).IsIconRevealed());
    EXPECT_FALSE(Card(2).IsIconRevealed());
    StepSeconds(0.5f);
    EXPECT_TRUE(Card(2).IsIconRevealed());
    // All three icons are known by now, yet the revealed event and the interaction wait for the
    // full cards, within the next 0.6 s.
    EXPECT_EQ(revealed, 0);
    EXPECT_FALSE(Card(0).IsInteractionEnabled());
    StepSeconds(0.6f);
    EXPECT_EQ(revealed, 1);
    EXPECT_TRUE(Card(2).IsInteractionEnabled());
    EXPECT_TRUE(views.panel.GetNode().Find("SelectRuneSubtitle")->IsActiveSelf());
}

TEST_F(UIBossChestPanelTest, APickGrowsItsCardIsHandedBackOnceAndClosesThePanel) {
    Open();
    RevealAll();
    Card(1).GetButton().onClick();
    Card(0).GetButton().onClick();  // ignored: selection is locked
    StepSeconds(0.5f);
    EXPECT_NEAR(Card(1).GetNode().LocalScale().x, 1.15f, 0.02f);
    EXPECT_NEAR(Card(0).GetNode().LocalScale().x, 0.85f, 0.02f);
    // At 0.5 s the scales have settled but the pick is still held; it is handed back by 0.8 s,
    // after the 0.3 s step below.
    EXPECT_TRUE(picks.empty());
    views.panel.RerollUpgrades();  // ignored during the emphasis
    StepSeconds(0.3f);
    EXPECT_EQ(picks, std::vector<std::string>{"b"});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(views.panel.IsOpen());
    EXPECT_FALSE(TimeService::IsPaused());
    EXPECT_EQ(Dissolve(), 0.0f);
}

// Closing at any step of the animation hands back a made pick exactly once and never a pick not made.
TEST_F(UIBossChestPanelTest, ClosingAtAnyStepNeitherLosesNorDoublesAPick) {
    // One moment for each stage: the opening frame, the dissolve, the delay before the reveal, the
    // reels still spinning (3.0 s is about 1.9 s into a reveal whose first reel stops at 2 s), and
    // the cards ready to pick, as RevealAll takes 5.2 s.
    for (const float at : {0.0f, 0.3f, 1.0f, 3.0f, 5.5f}) {
        picks.clear();
        closed = 0;
        Open();
        StepSeconds(at);
        views.panel.Close();
        // The extra second gives any animation or callback left over from the closed panel time to
        // run, so a late pick or a second close would show up in the counts.
        StepSeconds(1.0f);
        EXPECT_TRUE(picks.empty()) << at;
        EXPECT_EQ(closed, 1) << at;
    }
    // Closes right at the click, in the middle of the emphasis, and at 0.6 s, inside the 0.5 to
    // 0.8 s span in which the panel hands the pick back by itself. Whichever side comes first, "c"
    // must arrive once.
    for (const float after : {0.0f, 0.2f, 0.6f}) {
        picks.clear();
        Open();
        RevealAll();
        Card(2).GetButton().onClick();
        StepSeconds(after);
        views.panel.Close();
        StepSeconds(1.0f);
        EXPECT_EQ(picks, std::vector<std::string>{"c"}) << after;
    }
    EXPECT_FALSE(TimeService::IsPaused()) << "every pause was given back";
}

TEST_F(UIBossChestPanelTest, SkippedAnimationsDealTheCardsAtOnceAndPeekHidesThePanel) {
    // Must be set before Open. The single frame that Open runs is then enough to deal the cards
    // and finish the dissolve.
    debug.SkipAnimations = true;
    int spawned = 0;
    Connection s = views.panel.OnUpgradesSpawned().Connect([&] { ++spawned; });
    Open();
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(Dissolve(), 0.0f);
    RevealAll();
    CanvasGroup& group = *views.panel.GetNode().GetComponent<CanvasGroup>();
    // Held by a finger: the press and the release reach the peek through the button it is drawn as.
    const glm::vec2 peek{540 + 260, 960 - 430};
    Press(peek);
    // The panel is hidden through its group's alpha and not by deactivating the node, and the
    // release must still arrive although the group is not interactable.
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.IsInteractable());
    Release(peek);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.IsInteractable());
}

TEST_F(UIBossChestPanelTest, ACardShowsOnlyTheLinesItHasAndARerollDealsTheNextOffer) {
    // Marks "a" alone as new, so the first card shows its NewMark and the second does not.
    runes.sources.fresh = {"a"};
    Open();
    RevealAll();
    const auto line = [&](std::size_t card, int index) {
        return Card(card).GetNode().Find("CardContainer/Description" + std::to_string(index));
    };
    EXPECT_TRUE(line(0, 0)->IsActiveSelf());
    EXPECT_FALSE(line(0, 1)->IsActiveSelf());
    EXPECT_FALSE(line(1, 0)->IsActiveSelf());
    EXPECT_TRUE(Card(0).GetNode().Find("CardContainer/NewMark")->IsActiveSelf());
    EXPECT_FALSE(Card(1).GetNode().Find("CardContainer/NewMark")->IsActiveSelf());

    views.panel.RerollUpgrades();
    Step();
    EXPECT_EQ(views.panel.Upgrades().size(), 3u);
    EXPECT_EQ(views.panel.UIUpgradeItems().size(), 3u);
    // Card(0) looks up the list again and so gives the card dealt by the reroll, whose reel has
    // not stopped yet.
    EXPECT_FALSE(Card(0).IsIconRevealed());
    // A reroll has no dissolve to wait for: 0.5 s of delay, 3 s to the last reel and 0.6 s for the
    // full cards make 4.1 s.
    StepSeconds(4.2f);
    EXPECT_TRUE(Card(2).IsInteractionEnabled());
}

// An offer without a rune, as opened or dealt by a reroll, still announces its cards and then closes the
// panel: the battle is not left paused behind a panel with nothing to pick.
TEST_F(UIBossChestPanelTest, AnOfferWithoutARuneClosesThePanelAfterAnnouncingItsCards) {
    int spawned = 0;
    Connection s = views.panel.OnUpgradesSpawned().Connect([&] { ++spawned; });
    views.panel.Open(
        {}, [this](const BaseGameplayUpgrade& rune) { picks.push_back(rune.Guid()); }, [this] { ++closed; });
    StepSeconds(0.6f);
    EXPECT_EQ(spawned, 1);
    StepSeconds(0.1f);
    EXPECT_FALSE(views.panel.IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(TimeService::IsPaused());

    // Every rune at its pick limit: the reroll finds none.
    for (const char* guid : {"a", "b", "c", "d"})
        runes.Pick(guid, 100);
    // Open takes its runes from the caller, so it still shows three cards although each rune is at
    // its limit; only the reroll has to draw and comes back empty.
    Open();
    RevealAll();
    views.panel.RerollUpgrades();
    // One for the empty offer, one for the second opening and one for the reroll that dealt
    // nothing.
    EXPECT_EQ(spawned, 3);
    StepSeconds(0.1f);
    EXPECT_FALSE(views.panel.IsOpen());
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(picks.empty());
    EXPECT_FALSE(TimeService::IsPaused());
}

}  // namespace
}  // namespace quorvane::testing
