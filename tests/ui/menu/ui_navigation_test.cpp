/*
 * Checks that the tab bar shows one page at a time, and how locks, cohorts and features change a
 * tab. The fixture builds the bar hidden, and ShowBar() makes the controller focus its default
 * tab, so a test sets cohort and locks before that call. A tap or a focus call then goes through
 * the controller, which gives the old tab its default look and opens the new tab's page. A feature
 * gate sits on a tab's own node and locks or unlocks it whenever the feature reports a change.
 */
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/card_pack_cohort.h"
#include "ui/menu/fake_card_pack_cohort.h"
#include "ui/menu/ui_navigation_button.h"
#include "ui/menu/ui_navigation_controller.h"
#include "ui/menu/ui_navigation_feature.h"
#include "ui/ui_fixture.h"

#include <array>
#include <string>

namespace quorvane::testing {
namespace {

// Sizes and positions come in pairs, default then focused. The two values of each pair differ, so
// a check can tell which look was applied.
const UINavigationButton::Look kLook{{200, 170}, {280, 220}, {100, 100}, {120, 120}, {0, -60}, {0, -84}};

// Three tabs along the bottom (shop, home, arena) and a page for each above them; the home tab also has a
// page for cohort B.
class NavigationTest : public UITest {
  protected:
    NavigationTest() {
        Node& bar = AddImage(Canvas(), "TabBar", {540, 100}, {1080, 200}).GetNode();
        const std::array<std::string, 3> names{"Shop", "Home", "Arena"};
        for (int i = 0; i < 3; ++i) {
            pages[i] = &AddRectChild(Canvas(), names[i] + "Page").GetNode();
            // Three tabs 360 apart put the centres at 180, 540 and 900 across the bar's width of
            // 1080.
            RectTransform& tab = AddImage(bar, names[i], {180.0f + 360.0f * i, 100}, {200, 170});
            // The button is a child of the tab, so it can be switched off for a focused or locked
            // tab while the tab stays visible.
            Node& button = AddImage(tab.GetNode(), "Button", {100, 85}, {200, 170}).GetNode();
            UIButtonClick& click = button.AddComponent<UIButtonClick>(button.AddComponent<Button>());
            RectTransform& icon = AddRectChild(tab.GetNode(), "Icon");
            Node& focus = AddRectChild(tab.GetNode(), "Focus").GetNode();
            Node& lock = AddRectChild(tab.GetNode(), "Lock").GetNode();
            UINavigationButton::Parts parts{*pages[i], click, focus, lock, tab, icon};
            if (i == 1)
                parts.cohortBPageContainer = cohortBPage = &AddRectChild(Canvas(), "HomePageB").GetNode();
            tabs[i] = &tab.GetNode().AddComponent<UINavigationButton>(parts, kLook);
            tabs[i]->Inject(&cohort);
            rects[i] = &tab;
            icons[i] = &icon;
        }
        // Hidden before the controller is added, so the first show, and with it the default focus,
        // waits for ShowBar().
        bar.SetActive(false);
        // After the list come the default tab, which is Home, and the tab that FocusArenaPage()
        // goes to.
        controller = &bar.AddComponent<UINavigationController>(
            *bar.GetComponent<RectTransform>(), std::vector<UINavigationButton*>{tabs[0], tabs[1], tabs[2]},
            *tabs[1], tabs[2]);
    }
    void ShowBar() { controller->GetNode().SetActive(true); }
    // Repeats the layout of the constructor. The bar is centred at 540 and 1080 wide, so its left
    // edge is at 0 and positions in the bar are also positions on the canvas.
    glm::vec2 TabCenter(int i) const { return {180.0f + 360.0f * i, 100}; }
    bool Shown(int page) const { return pages[page]->IsActiveSelf(); }

    FakeCohort cohort;
    std::array<Node*, 3> pages{};
    std::array<UINavigationButton*, 3> tabs{};
    std::array<RectTransform*, 3> rects{}, icons{};
    Node* cohortBPage = nullptr;
    UINavigationController* controller = nullptr;
};

TEST_F(NavigationTest, TheDefaultTabIsFocusedOnFirstShowAndOnlyItsPageIsShown) {
    // Unlocked explicitly, so that the focus alone decides which button is off.
    for (int i = 0; i < 3; ++i)
        tabs[i]->SetUnlocked(true);
    ShowBar();
    EXPECT_TRUE(tabs[1]->IsFocused());
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(cohortBPage->IsActiveSelf());
    EXPECT_FALSE(tabs[1]->ButtonClick().GetNode().IsActiveSelf());  // tapping the focused tab does nothing
    EXPECT_EQ(rects[1]->SizeDelta(), kLook.focusButtonSize);
}

TEST_F(NavigationTest, TappingAnotherTabMovesTheFocusAndRestoresTheFirstTabsLook) {
    ShowBar();
    Tap(TabCenter(0));
    EXPECT_EQ(controller->Focused(), tabs[0]);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(rects[1]->SizeDelta(), kLook.defaultButtonSize);
    EXPECT_EQ(icons[1]->AnchoredPosition(), kLook.defaultIconPosition);
    EXPECT_EQ(icons[0]->AnchoredPosition(), kLook.focusIconPosition);
    EXPECT_TRUE(tabs[1]->ButtonClick().GetNode().IsActiveSelf());

    // Hidden and shown again, the bar keeps its tab.
    controller->GetNode().SetActive(false);
    ShowBar();
    // The default tab is for the first show; a later one must not take the player back to Home.
    EXPECT_EQ(controller->Focused(), tabs[0]);
    controller->FocusArenaPage();
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(0));
}

TEST_F(NavigationTest, ALockedTabFocusedFromCodeOpensAndIsDrawnUnlockedWhenLeft) {
    tabs[0]->SetUnlocked(false);
    Node& lock = *rects[0]->GetNode().Find("Lock");
    EXPECT_TRUE(lock.IsActiveSelf());
    // A locked tab draws the lock in place of its icon.
    EXPECT_FALSE(icons[0]->GetNode().IsActiveSelf());
    ShowBar();
    // Focusing by index does not go through the tab's button, so the lock does not stop it.
    controller->FocusPageByIndex(0);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(lock.IsActiveSelf());
    Tap(TabCenter(1));
    EXPECT_FALSE(Shown(0));
    // SetUnlocked(true) was never called: opening the tab took the lock away, and leaving it
    // brings back the icon and the button.
    EXPECT_TRUE(icons[0]->GetNode().IsActiveSelf());
    EXPECT_TRUE(tabs[0]->ButtonClick().GetNode().IsActiveSelf());
}

TEST_F(NavigationTest, CohortBSeesItsOwnPageAndACohortChangeMovesAFocusedTabsContent) {
    cohort.cohortB = true;
    ShowBar();
    EXPECT_TRUE(cohortBPage->IsActiveSelf());
    EXPECT_FALSE(Shown(1));
    cohort.cohortB = false;
    // Setting the flag tells nobody; the event makes the focused tab swap its page, with the focus
    // staying where it is.
    cohort.changed.Raise();
    EXPECT_FALSE(cohortBPage->IsActiveSelf());
    EXPECT_TRUE(Shown(1));
}

// Both the list of features and the one item in it: it returns itself for "feature.arena" and null
// for other guids.
class FakeFeature : public INavigationFeatureItem, public INavigationFeatures {
  public:
    bool IsUnlocked() const override { return unlocked; }
    Event<>& OnFeatureItemStatusChanged() override { return changed; }
    INavigationFeatureItem* GetFeatureItem(const std::string& guid) override {
        return guid == "feature.arena" ? this : nullptr;
    }
    bool unlocked = false;
    Event<> changed;
};

TEST_F(NavigationTest, AGatedTabStaysLockedUntilItsFeatureUnlocksAndAnUnknownFeatureLeavesItAlone) {
    FakeFeature feature;
    Node& alert = AddRectChild(rects[2]->GetNode(), "Alert").GetNode();
    Node& tab = rects[2]->GetNode();
    // Hidden while the gate is added, so that the gate has its features before it is first shown.
    tab.SetActive(false);
    auto& gate = tab.AddComponent<UINavigationFeature>(
        UINavigationFeature::Parts{*tabs[2], nullptr, nullptr, &alert},
        NavigationFeatureData{"feature.arena", "icons/trophy", "Arena", "Clear stage 5"});
    gate.Inject(feature);
    tab.SetActive(true);
    ShowBar();
    EXPECT_TRUE(tab.Find("Lock")->IsActiveSelf());
    // With the button off the tab cannot be tapped, so the lock is more than a picture.
    EXPECT_FALSE(tabs[2]->ButtonClick().GetNode().IsActiveSelf());
    EXPECT_FALSE(alert.IsActiveSelf());

    feature.unlocked = true;
    feature.changed.Raise();
    EXPECT_FALSE(tab.Find("Lock")->IsActiveSelf());
    EXPECT_TRUE(tabs[2]->ButtonClick().GetNode().IsActiveSelf());
    // The alert appears with the unlock and draws attention to the newly opened tab.
    EXPECT_TRUE(alert.IsActiveSelf());

    Node& shopTab = rects[0]->GetNode();
    // Remembered instead of assumed: the rule is that an unknown feature changes nothing, whatever
    // state the tab was in.
    const bool lockAsAuthored = shopTab.Find("Lock")->IsActiveSelf();
    auto& unknown = shopTab.AddComponent<UINavigationFeature>(
        UINavigationFeature::Parts{*tabs[0]}, NavigationFeatureData{"feature.nothing", "", "", ""});
    unknown.Inject(feature);
    EXPECT_TRUE(tabs[0]->ButtonClick().GetNode().IsActiveSelf());
    EXPECT_EQ(shopTab.Find("Lock")->IsActiveSelf(), lockAsAuthored);
}

}  // namespace
}  // namespace quorvane::testing
