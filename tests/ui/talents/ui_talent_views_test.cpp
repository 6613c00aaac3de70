/*
 * Drives the talent screen, put together by its real builder, against a small talent world: the
 * grid with its draw button, the info popup and the draw popup. Each test loads the talents first
 * and then calls Show, which starts the tracker, builds the views and activates them. The tests
 * then read the widgets back, and raise button events to see what the talent system does with
 * them. Views, tracker and test share one inventory, so an amount set by a test reaches the
 * button's price colours and badge.
 */
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/talents/talent_can_draw_tracker.h"
#include "meta/talents/talent_world.h"
#include "ui/equipment/ui_equipment_fixture.h"
#include "ui/kit/ui_button_click.h"
#include "ui/talents/talent_views.h"
#include "ui/talents/ui_talent_collection_panel.h"
#include "ui/talents/ui_talent_draw_popup.h"
#include "ui/talents/ui_talent_info_popup.h"
#include "ui/talents/ui_talent_upgrade_element.h"
#include "ui/ui_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

class UITalentViewsTest : public UITest {
  protected:
    // The views let go of the systems while these still live: the scene is the base's, and outlives them.
    ~UITalentViewsTest() override {
        Canvas().SetActive(false);
        // Comes after the canvas is switched off, so no active view is left on the tracker when it
        // is disposed.
        tracker.Dispose();
    }
    void SetUp() override { ASSERT_TRUE(looks.loaded); }
    // Call it once the world is loaded: the tracker and the views are set up from the talents and
    // amounts present at this point. It also fills section and parts, which the helpers below
    // dereference without a check.
    void Show() {
        tracker.Initialize();
        section = &AddRectChild(Canvas(), "TalentSection").Stretch().GetNode();
        // Off while the screen is built, so what sits under the section becomes active only when
        // all of it has been wired.
        section->SetActive(false);
        parts.emplace(BuildTalentScreen(
            *section, Canvas(), theme,
            TalentViewSystems{*world.system, tracker, world.inventory, looks.Rarities(), nullptr, {}},
            nullptr));
        section->SetActive(true);
        Step();
    }
    Node& Panel() const { return parts->panel.GetNode(); }
    // The name must be one the loaded world knows and the grid has a tile for, since the lookup
    // result is dereferenced directly.
    UITalentUpgradeElement& Element(const std::string& name) const {
        return *parts->panel.GetElement(world.Runtime(name));
    }
    bool Locked(const std::string& name) const {
        return Element(name).GetNode().Find("Locked")->IsActiveSelf();
    }
    UIButtonClick& DrawButton() const { return *Panel().Find("DrawButton")->GetComponent<UIButtonClick>(); }
    // Within this class the name Text means this helper, which is why the widget type is written
    // quorvane::Text throughout.
    std::string Text(Node& node, const char* path) const {
        return node.Find(path)->GetComponent<quorvane::Text>()->GetText();
    }

    // Declared before the tracker, which is constructed from its system and inventory; members are
    // destroyed in reverse, so the world also outlives the tracker and the parts. The string is
    // the unlock order: c1 is the first talent a draw unlocks.
    test::TalentWorld world{R"("talent.c1")"};
    GearLooks looks;
    TalentCanDrawTracker tracker{*world.system, world.inventory};
    Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    Node* section = nullptr;
    std::optional<TalentScreenParts> parts;
};

TEST_F(UITalentViewsTest, TheGridShowsEveryTalentAndTheDrawButtonTheNextPricesAgainstWhatIsHeld) {
    world.Load({{"c0", 1, true}});
    world.inventory.SetAmount("item.coins", 100);
    Show();
    EXPECT_EQ(Panel().Find("Scroll/Grid")->ChildCount(), world.system->Talents().size());
    EXPECT_FALSE(Locked("c0"));
    // Levels count from zero in the data and from one on screen: c0 was loaded at 1 and reads "Lv.
    // 2".
    EXPECT_EQ(Text(Element("c0").GetNode(), "Unlocked/Level/Text"), "Lv. 2");
    EXPECT_TRUE(Locked("c1"));
    // A tap on a locked talent refuses with its name, on a message outside the clipping grid.
    Element("c1").GetNode().GetComponent<Button>()->onClick.Raise();
    std::vector<std::string> shown;
    // Looks at the panel's direct children only, so a message placed inside the scrolled grid
    // would not be found. Comparing the whole list afterwards also proves that exactly one message
    // is up.
    for (std::size_t i = 0; i < Panel().ChildCount(); ++i)
        if (Panel().Child(i).Name() == "LockedMessage" && Panel().Child(i).IsActiveSelf())
            shown.push_back(Text(Panel().Child(i), "Text"));
    EXPECT_EQ(shown, std::vector<std::string>{"Talent c1: draw it to unlock"});
    EXPECT_FALSE(Element("c0").GetNode().Find("RarityShadow")->IsActiveSelf());  // common
    EXPECT_TRUE(Element("r0").GetNode().Find("RarityShadow")->IsActiveSelf());
    // 100 coins are held, no gems: the gem price is red and nothing can be drawn.
    quorvane::Text& coins = *Panel().Find("DrawButton/PrimaryAmount")->GetComponent<quorvane::Text>();
    quorvane::Text& gems = *Panel().Find("DrawButton/SecondaryAmount")->GetComponent<quorvane::Text>();
    EXPECT_EQ(coins.GetText(), "100");
    EXPECT_EQ(gems.GetText(), "1");
    EXPECT_EQ(coins.GetColor(), Color::White());
    EXPECT_EQ(gems.GetColor(), Color::Hex("#f0484f"));
    EXPECT_FALSE(DrawButton().IsActionable());
    EXPECT_FALSE(Panel().Find("DrawButton/Badge")->IsActiveSelf());
    // Raises the widget's event directly although the button is not actionable: the refusal must
    // hold in the click path too, not just in the looks.
    DrawButton().GetButton().onClick.Raise();
    EXPECT_EQ(world.system->TotalDrawCount(), 0);

    // Completes the price of 100 coins and 1 gem. No step follows, so the button has to react to
    // the inventory change itself.
    world.inventory.SetAmount("item.gems", 1);
    EXPECT_TRUE(DrawButton().IsActionable());
    EXPECT_TRUE(Panel().Find("DrawButton/Badge")->IsActiveSelf());
    EXPECT_EQ(gems.GetColor(), Color::White());
    DrawButton().GetButton().onClick.Raise();
    EXPECT_EQ(world.system->TotalDrawCount(), 1);
    EXPECT_FALSE(Locked("c1"));  // the first-unlock order's talent, shown at once without a popup
}

TEST_F(UITalentViewsTest, WithEveryTalentAtItsTopTheDrawButtonGoesAndTheGridStays) {
    world.Load();
    world.system->MaxAll();
    // With the price in hand, lack of money cannot be what hides the button; having no talent left
    // to raise is the only reason.
    world.Fund();
    Show();
    EXPECT_FALSE(world.system->HasAvailableTalent());
    EXPECT_FALSE(Panel().Find("DrawButton")->IsActiveSelf());
    EXPECT_TRUE(Panel().Find("Scroll/Grid")->IsActiveInHierarchy());
}

TEST_F(UITalentViewsTest, TheInfoPopupPagesThroughTheUnlockedTalentsOnly) {
    // c1 is left out and so stays locked. The unlocked chain is c0, c2, r0, and opening at c2 in
    // the middle gives both arrows something to lead to.
    world.Load({{"c0", 0, true}, {"c2", 2, true}, {"r0", 0, true}});
    Show();
    UITalentInfoPopup& info = parts->info;
    info.OpenPopup();
    info.Configure(world.Runtime("c2"));
    Node& body = *info.GetNode().Find("Frame/Body");
    EXPECT_TRUE(body.Find("PreviousButton")->IsActiveSelf());
    EXPECT_TRUE(body.Find("NextButton")->IsActiveSelf());
    EXPECT_EQ(Text(body, "Talent/UITalentUpgradeElement/Unlocked/Level/Text"), "Lv. 3");
    body.Find("NextButton")->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(info.Current(), &world.Runtime("r0"));
    EXPECT_FALSE(body.Find("NextButton")->IsActiveSelf());  // the last unlocked talent
    EXPECT_EQ(Text(body, "Description"), world.Talent("r0").GetDescription(0));
    EXPECT_EQ(Text(*info.GetNode().Find("Frame"), "Ribbon/Title"), "Talent r0");

    // A talent unlocked meanwhile joins the chain at the next look.
    world.Fund();
    world.system->Draw();  // c1, first in the unlock order
    // Configuring again rebuilds the chain. Before the draw, next from c0 would have been c2; now
    // c1 sits between them.
    info.Configure(world.Runtime("c0"));
    body.Find("NextButton")->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(info.Current(), &world.Runtime("c1"));
}

TEST_F(UITalentViewsTest, TheDrawPopupFliesTheTalentHomeAndClosesOnceItHasLanded) {
    world.Load({{"c0", 0, true}});
    Show();
    UITalentDrawPopup& draw = parts->draw;
    int landed = 0;
    // The pair is the landing point in canvas coordinates, and the callback counts the landings.
    draw.Configure(world.Runtime("c0"), {100, 200}, [&landed] { ++landed; });
    draw.OpenPopup();
    StepSeconds(1);
    EXPECT_EQ(Text(draw.GetNode(), "Description/Text"), world.Talent("c0").GetDescription(0));
    EXPECT_EQ(Text(draw.GetNode(), "Title"), "Talent c0");
    draw.GetNode().Find("TapToContinue")->GetComponent<Button>()->onClick.Raise();
    // Closing has two stages: the tap hides the description and starts the flight, while the popup
    // stays open until the talent arrives.
    EXPECT_TRUE(draw.IsLanding());
    EXPECT_TRUE(draw.IsOpen());
    EXPECT_FALSE(draw.GetNode().Find("Description")->IsActiveSelf());
    StepSeconds(0.5f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(draw.IsOpen());
    // The container keeps its last position after the popup has closed, so the landing point can
    // still be read here.
    const glm::vec2 at =
        draw.GetNode().Find("TalentContainer")->GetComponent<RectTransform>()->CanvasPosition();
    EXPECT_NEAR(at.x, 100, 0.5f);
    EXPECT_NEAR(at.y, 200, 0.5f);
}

}  // namespace
}  // namespace quorvane::testing
