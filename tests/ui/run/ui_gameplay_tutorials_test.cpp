// The in-battle lessons on the level-up offer: which card they point at, when they complete and are
// recorded, and that a lesson with nothing to teach closes unrecorded and leaves the offer free.

#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/tutorials_gameplay_runtime_data.h"
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "battle/run/upgrades/upgrades_world.h"
#include "battle/waves/wave_driver_fixture.h"
#include "defs/buildings/building_data.h"
#include "defs/units/unit_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/theme.h"
#include "ui/run/panel_navigation.h"
#include "ui/run/tutorials/building_upgrade_tutorial.h"
#include "ui/run/tutorials/gameplay_tutorial_system.h"
#include "ui/run/tutorials/tutorial_targets.h"
#include "ui/run/tutorials/ui_drag_pointer.h"
#include "ui/run/tutorials/unit_selection_tutorial.h"
#include "ui/run/upgrades/ui_upgrade_item.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"
#include "ui/run/upgrades/upgrades_panel_views.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// Remembers which transform the tap was last shown on, and null after hiding, so a test can
// compare the target by address.
struct RecordedGameplayTap final : ITutorialTap {
    void Show(RectTransform& target, float) override { shownOn = &target; }
    void SetDistanceOffset(float) override {}
    void Hide() override { shownOn = nullptr; }
    RectTransform* shownOn = nullptr;
};

// A hand without cards whose events exist but are not raised here; it gives the merge lesson
// nothing to merge.
struct EmptyHand final : ITutorialCardHand {
    Event<>& OnCardAdded() override { return added; }
    Event<>& OnCardRemoved() override { return removed; }
    Event<>& OnCardSelected() override { return selected; }
    Event<>& OnCardDragging() override { return dragging; }
    bool IsDragging() const override { return false; }
    std::vector<TutorialHandCard> GetCardItems() const override { return {}; }
    Event<> added, removed, selected, dragging;
};

// Two barracks cards: one fields knights, the other archers.
test::DefinitionFiles LessonCards() {
    // The lesson reaches its card through a chain of guids: the upgrade "range" names
    // building.range, which names unit.archer. The upgrade "barracks" leads to unit.knight
    // instead, so just one of the two cards fits a lesson about archers.
    return {
        {"units/knight.json", R"({"guid": "unit.knight"})"},
        {"units/archer.json", R"({"guid": "unit.archer"})"},
        {"buildings/barracks.json",
         R"({"guid": "building.barracks", "$type": "UnitSpawnBuildingData", "spawnUnit": "unit.knight"})"},
        {"buildings/range.json",
         R"({"guid": "building.range", "$type": "UnitSpawnBuildingData", "spawnUnit": "unit.archer"})"},
        {"upgrades/barracks.json",
         R"({"guid": "barracks", "$type": "AddBuildingUpgrade", "name": "Barracks", "baseBuildingData": "building.barracks"})"},
        {"upgrades/range.json",
         R"({"guid": "range", "$type": "AddBuildingUpgrade", "name": "Range", "baseBuildingData": "building.range"})"}};
}

class UIGameplayTutorialsTest : public UITest {
  protected:
    UIGameplayTutorialsTest() : world(LessonCards()), levels(driver.stages, *driver.waves) {
        // The presenter needs the navigation, the navigation needs the panel and the panel needs
        // the presenter. The circle is closed here: the navigation starts without a panel and
        // receives it once the views are built, before any offer is displayed.
        views = std::make_unique<UpgradesPanelViews>(BuildUpgradesPanel(Canvas(), theme));
        navigation.panel = &views->panel;
        views->panel.Inject(*world.system, presenter, nullptr, nullptr);
        data.Activate();
    }
    // The panel and lessons hang on the base's canvas and are switched off while the systems, tap
    // and hand declared below still exist.
    ~UIGameplayTutorialsTest() override { Canvas().SetActive(false); }

    // Opens an offer for one pick. With no more cards unlocked than an offer can hold, the test
    // decides what is on it, and a lesson has to be wired before this call to see the offer
    // appear.
    void Offer(std::initializer_list<std::string_view> cards) {
        world.Unlock(cards);
        world.system->Initialize();
        presenter.DisplayUpgrades(1, nullptr);
        Step();
    }
    // Finds the offered card by the guid of its upgrade, as the order in the offer is not
    // something to rely on; null when it is not on offer.
    UIUpgradeItem* CardOf(std::string_view guid) {
        for (UIUpgradeItem* item : views->panel.UIUpgradeItems())
            if (item->Upgrade()->Guid() == guid)
                return item;
        return nullptr;
    }
    // The unit-selection lesson, wired as the battle scene wires it.
    UnitSelectionGameplayTutorialPresenter& UnitSelection() {
        // The view starts inactive, so a test that finds it active knows the lesson opened it. Its
        // node and the lesson belong to the canvas, while the tutorial system receives a plain
        // pointer to the lesson. The view is also kept in unitView for the tests to inspect.
        Node& viewNode = AddRectChild(Canvas(), "UIUnitSelectionGameplayTutorialView").GetNode();
        viewNode.SetActive(false);
        auto& view = viewNode.AddComponent<UIUnitSelectionGameplayTutorialView>(
            world.definitions.database.Find<UnitData>("unit.archer"), views->panel, &tap);
        unitView = &view;
        auto& lesson = Canvas().AddComponent<UnitSelectionGameplayTutorialPresenter>(
            BaseGameplayTutorialPresenter::Settings{"tutorial.unit_selection"}, view, views->panel,
            driver.stages);
        tutorials = std::make_unique<GameplayTutorialSystem>(
            data, std::vector<BaseGameplayTutorialPresenter*>{&lesson});
        // Reads the record of completed lessons, so a test that wants one already completed has to
        // write that before calling this helper.
        tutorials->Initialize();
        return lesson;
    }

    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    test::WaveDriver driver;
    test::UpgradesWorld world;
    GameplayLevelSystem levels;
    PanelNavigation navigation;
    // Takes the three objects declared above it by reference; members are constructed in
    // declaration order, so it has to stay below them.
    GameplayUpgradesPresenter presenter{*world.system, levels, navigation};
    std::unique_ptr<UpgradesPanelViews> views;
    TutorialsGameplayRuntimeData data;
    RecordedGameplayTap tap;
    EmptyHand hand;
    std::unique_ptr<GameplayTutorialSystem> tutorials;
    UIUnitSelectionGameplayTutorialView* unitView = nullptr;
};

TEST_F(UIGameplayTutorialsTest, TheUnitLessonPointsAtTheCardThatFieldsItsUnitAndCompletesWhenItIsTaken) {
    UnitSelection();
    Offer({"barracks", "range"});
    // Steps past the lesson's start delay, during which the offer is held and the view is not yet
    // expected.
    StepSeconds(0.7f);
    UIUpgradeItem* range = CardOf("range");
    ASSERT_NE(range, nullptr);
    ASSERT_TRUE(unitView->GetNode().IsActiveSelf());
    EXPECT_EQ(unitView->TargetItem(), range);
    EXPECT_EQ(tap.shownOn, range->GetNode().GetComponent<RectTransform>());
    // Pointing at the card does not count as having learnt it; the record stays empty until the
    // card is taken.
    EXPECT_TRUE(data.CompletedTutorials().empty());

    // No step follows the click before the checks, so the lesson completes within the click and
    // does not wait for the chosen card's animation.
    range->GetButton().onClick();
    EXPECT_FALSE(unitView->GetNode().IsActiveSelf());
    EXPECT_EQ(tap.shownOn, nullptr);
    EXPECT_EQ(data.CompletedTutorials(), (std::vector<std::string>{"tutorial.unit_selection"}));
}

TEST_F(UIGameplayTutorialsTest, AnotherCardTakenTakesTheMarkAwayAndTheNextOfferIsPointedAtAgain) {
    UnitSelection();
    Offer({"barracks", "range"});
    StepSeconds(0.7f);
    CardOf("barracks")->GetButton().onClick();
    // The tap goes but the view stays active: the lesson is still running, since its own card was
    // not the one taken.
    EXPECT_EQ(tap.shownOn, nullptr);
    EXPECT_TRUE(unitView->GetNode().IsActiveSelf());
    EXPECT_TRUE(data.CompletedTutorials().empty());

    // Gives the first choice time to be applied and the panel time to close before the next offer
    // is asked for.
    StepSeconds(2);
    presenter.DisplayUpgrades(1, nullptr);
    Step();
    // The card is looked up afresh because the earlier offer's items are gone. One step is enough
    // this time: the running lesson does not go through its start delay again.
    UIUpgradeItem* range = CardOf("range");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(unitView->TargetItem(), range);
    EXPECT_EQ(tap.shownOn, range->GetNode().GetComponent<RectTransform>());
}

TEST_F(UIGameplayTutorialsTest, WithoutTheUnitOnOfferTheLessonClosesUnrecordedAndTheOfferStaysFree) {
    UnitSelection();
    // The barracks card fields knights, so nothing on this offer can teach the archer lesson.
    Offer({"barracks"});
    StepSeconds(0.7f);
    EXPECT_FALSE(unitView->GetNode().IsActiveSelf());
    EXPECT_EQ(tap.shownOn, nullptr);
    EXPECT_TRUE(data.CompletedTutorials().empty());
    ASSERT_FALSE(views->panel.UIUpgradeItems().empty());
    // A card left locked from the start delay would block the player on the offer, so closing
    // early has to unlock it too.
    EXPECT_TRUE(views->panel.UIUpgradeItems().front()->GetButton().IsInteractableSelf());
}

TEST_F(UIGameplayTutorialsTest, ACompletedOrDebugSuppressedLessonNeverShows) {
    // Written before the tutorial system is initialised by the helper below. The matching card is
    // then offered, so the record is the sole reason for the lesson to stay away.
    data.CompletedTutorials().push_back("tutorial.unit_selection");
    UnitSelection();
    Offer({"range"});
    StepSeconds(0.7f);
    EXPECT_FALSE(unitView->GetNode().IsActiveSelf());

    // Debug mode: the presenter starts nothing unless the lesson asks to be shown there.
    auto& lesson = Canvas().AddComponent<UnitSelectionGameplayTutorialPresenter>(
        BaseGameplayTutorialPresenter::Settings{"tutorial.other"}, *unitView, views->panel, driver.stages);
    lesson.Inject([] { return true; });
    lesson.StartTutorial();
    StepSeconds(0.7f);
    EXPECT_FALSE(unitView->GetNode().IsActiveSelf());
}

TEST_F(UIGameplayTutorialsTest, TheMergeLessonWithNothingToMergeUnlocksTheOfferAndClosesUnrecorded) {
    Node& background = AddRectChild(Canvas(), "Background").GetNode();
    Node& viewNode = AddRectChild(Canvas(), "UIBuildingUpgradeGameplayTutorialView").GetNode();
    viewNode.SetActive(false);
    RectTransform& pointerRoot = AddRectChild(Canvas(), "UIDragPointer");
    // Adds a named child under the pointer's root. The braced list below evaluates its calls from
    // left to right, so the children are created in the order in which they are written.
    auto part = [&](const char* name) -> RectTransform& { return AddRectChild(pointerRoot.GetNode(), name); };
    auto& pointer = pointerRoot.GetNode().AddComponent<UIDragPointer>(
        UIDragPointer::Parts{pointerRoot, part("Line"), part("Start"), part("End"), part("Hand")});
    // The lesson is about this building, but the empty hand holds no copies of it to bring
    // together.
    const auto* barracks = world.definitions.database.Find<BaseBuildingData>("building.barracks");
    auto& view = viewNode.AddComponent<UIBuildingUpgradeGameplayTutorialView>(
        UIBuildingUpgradeGameplayTutorialView::Parts{
            background, barracks, {}, views->panel, hand, pointer, &tap});
    Offer({"barracks"});
    for (UIUpgradeItem* item : views->panel.UIUpgradeItems())
        item->SetInteractable(false);  // as the presenter holds the offer during the start delay
    bool recorded = false;
    // Called directly on the view, without a presenter or a delay. The checks follow without a
    // step, so the lesson has to give up within this call, hide its background and leave the
    // completion callback uncalled.
    view.StartTutorial([&] { recorded = true; });
    EXPECT_FALSE(viewNode.IsActiveSelf());
    EXPECT_FALSE(background.IsActiveSelf());
    EXPECT_FALSE(recorded);
    EXPECT_EQ(tap.shownOn, nullptr);
    // The view, not the test, has to release the cards that were locked above, or the offer could
    // not be picked from.
    for (UIUpgradeItem* item : views->panel.UIUpgradeItems())
        EXPECT_TRUE(item->GetButton().IsInteractableSelf());
}

TEST_F(UIGameplayTutorialsTest, TheDragPointerStopsWhenTheCardItPointsFromIsGone) {
    RectTransform& pointerRoot = AddRectChild(Canvas(), "UIDragPointer");
    auto part = [&](const char* name) -> RectTransform& { return AddRectChild(pointerRoot.GetNode(), name); };
    auto& pointer = pointerRoot.GetNode().AddComponent<UIDragPointer>(
        UIDragPointer::Parts{pointerRoot, part("Line"), part("Start"), part("End"), part("Hand")});
    RectTransform& card = AddRectChild(Canvas(), "Card");
    RectTransform& slot = AddRectChild(Canvas(), "Slot");
    // The pointer follows from the card to the slot; the assertion after the wait makes sure it
    // was visible before the card is taken away.
    pointer.StartTracking(card, slot.GetNode());
    StepSeconds(1.5f);
    ASSERT_TRUE(pointer.AreVisualsVisible());

    // The card goes without the pointer being told to stop. It has to notice on its own within the
    // next frames, as its source transform no longer exists.
    card.GetNode().Destroy();
    StepSeconds(0.2f);
    EXPECT_FALSE(pointer.IsTracking());
    EXPECT_FALSE(pointerRoot.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
