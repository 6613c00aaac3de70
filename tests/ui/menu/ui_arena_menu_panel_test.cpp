// The arena panel over a fake arena: its rating, tier and tickets as the arena's systems would give them.

#include "ui/menu/ui_arena_menu_panel.h"
#include "core/analytics/analytics_location.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/arena_menu_sources.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// A single object answers for all three arena interfaces, which is why Construct() takes `fake`
// three times. Tests write the public fields directly, and such a write raises nothing, so a panel
// that is already shown hears of a change through SetAmount() or through an event the test raises
// itself.
class FakeArena final : public IArenaRating, public IArenaTickets, public IArenaEntry {
  public:
    int Rating() const override { return rating; }
    // Null stands for "no tier". Otherwise the pointer aims into the optional and is good until
    // `tier` is reset or assigned.
    const ArenaTierView* CurrentTier() const override { return tier ? &*tier : nullptr; }
    int TicketAmount() const override { return amount; }
    int MaxTickets() const override { return max; }
    TimeSpan TimeToRecover() const override { return recover; }
    Event<int>& OnAmountChanged() override { return amountChanged; }
    Event<>& OnTimeChanged() override { return timeChanged; }
    void EnterArena() override { ++entered; }

    // The amount is stored before the event goes out, so a listener that calls TicketAmount()
    // reads the same number it was handed.
    void SetAmount(int value) {
        amount = value;
        amountChanged(value);
    }

    int rating = 0;
    std::optional<ArenaTierView> tier;
    int amount = 5, max = 5;
    TimeSpan recover;
    Event<int> amountChanged;
    Event<> timeChanged;
    // A count rather than a flag, so a test can tell one entry from two.
    int entered = 0;
};

// The arena is the faked part; header, navigation and ticket shop are the menu's own classes, so a
// press on Fight travels through the navigation to a popup.
class UIArenaMenuPanelTest : public UITest {
  protected:
    UIArenaMenuPanelTest() {
        RectTransform& headerRect = AddRectChild(Canvas(), "Header");
        energy = &AddRectChild(headerRect.GetNode(), "Energy").GetNode();
        tickets = &AddRectChild(headerRect.GetNode(), "Tickets").GetNode();
        // The two empty lists are the images and texts that the header's overlay mode changes; no
        // test here uses that mode.
        UIMenuHeader::Parts headerParts{headerRect, headerRect.GetNode().AddComponent<CanvasGroup>(), {}, {}};
        headerParts.energyContainer = energy;
        headerParts.arenaTicketsContainer = tickets;
        header = &headerRect.GetNode().AddComponent<UIMenuHeader>(headerParts);
        navigation =
            &AddRectChild(Canvas(), "Navigation")
                 .GetNode()
                 .AddComponent<UIMenuSceneNavigation>(UIMenuSceneNavigation::Parts{nullptr, nullptr, header});
        // The nulls take the places of the card pack cohort and the two reward overlays.
        navigation->Inject(queue, nullptr, nullptr, nullptr);
        Node& shop = AddRectChild(Canvas(), "TicketShop").GetNode();
        Node& close = AddRectChild(shop, "Close").GetNode();
        ticketShop = &shop.AddComponent<UIBasePopup>(
            close.AddComponent<UIButtonClick>(close.AddComponent<quorvane::Button>()));
        // Starts hidden, so an open shop later can only come from a button on the panel.
        shop.SetActive(false);
        // The navigation looks popups up by this key and starts nothing for a key it does not
        // have.
        navigation->SetPopup(MenuPopup::PurchaseArenaTicket, *ticketShop);

        panel = &AddRectChild(Canvas(), "ArenaPanel").GetNode();
        // Hidden before the panel component is added, so that its first show comes in the test,
        // after Construct() and after the fake has been given its values.
        panel->SetActive(false);
        fightTickets = &Child<Text>("FightTickets");
        // Set before the panel component exists. The panel turns this text red at zero entries and
        // has to bring back exactly this colour afterwards.
        fightTickets->SetColor(Color::Hex("#ffe9a8"));
        timer = &AddRectChild(*panel, "Timer").GetNode();
        arena = &panel->AddComponent<UIArenaMenuPanel>(
            UIArenaMenuPanel::Parts{Button("Fight"), *fightTickets, Child<Text>("Rank"),
                                    Child<Text>("TierName"), Child<Image>("TierIcon"), Child<Text>("Count"),
                                    *timer, Child<Text>("TimerText"), Button("BuyTickets")});
        arena->Construct(fake, fake, fake, *navigation, location);
    }
    // The name given here is the one TextOf() and Press() search for later.
    template <class T>
    T& Child(const std::string& name) {
        return AddRectChild(*panel, name).GetNode().AddComponent<T>();
    }
    // Inside this class the name Button means this method, so the engine's widget has to be
    // written quorvane::Button.
    UIButtonClick& Button(const std::string& name) {
        Node& node = AddRectChild(*panel, name).GetNode();
        return node.AddComponent<UIButtonClick>(node.AddComponent<quorvane::Button>());
    }
    // The name must belong to a child of the panel that carries a Text, as the lookup is
    // dereferenced directly.
    const std::string& TextOf(const std::string& name) {
        return panel->Find(name)->GetComponent<Text>()->GetText();
    }
    // Raises the click event itself instead of sending a pointer, so the press does not depend on
    // where the node lies or what covers it.
    void Press(const std::string& name) {
        panel->Find(name)->GetComponent<UIButtonClick>()->GetButton().onClick.Raise();
    }

    EventQueueSystem queue;
    FakeArena fake;
    AnalyticsUILocationTracker location;
    Node *energy = nullptr, *tickets = nullptr, *panel = nullptr, *timer = nullptr;
    UIMenuHeader* header = nullptr;
    UIMenuSceneNavigation* navigation = nullptr;
    UIBasePopup* ticketShop = nullptr;
    Text* fightTickets = nullptr;
    UIArenaMenuPanel* arena = nullptr;
};

TEST_F(UIArenaMenuPanelTest, ShowsTheRatingAndTierAndSwapsTheHeadersEnergyForTickets) {
    // Rating and tier are set before the show because neither has an event in the fake; the panel
    // has to read them when it is shown.
    fake.rating = 1480;
    fake.tier = ArenaTierView{"Silver League", "icons/trophy"};
    panel->SetActive(true);
    EXPECT_EQ(location.CurrentLocation(), UIInteractionLocation::Arena);
    EXPECT_EQ(TextOf("Rank"), "1480");
    EXPECT_EQ(TextOf("TierName"), "Silver League");
    EXPECT_EQ(panel->Find("TierIcon")->GetComponent<Image>()->SpriteName(), "icons/trophy");
    EXPECT_FALSE(energy->IsActiveSelf());
    EXPECT_TRUE(tickets->IsActiveSelf());
    panel->SetActive(false);
    EXPECT_FALSE(tickets->IsActiveSelf());
    EXPECT_FALSE(energy->IsActiveSelf()) << "the home panel brings the energy back";

    // Without a tier the last one shown stays.
    fake.tier.reset();
    // Changed together with the tier, to show that the second show reads the rating again while
    // the tier's name is left alone.
    fake.rating = 12;
    panel->SetActive(true);
    EXPECT_EQ(TextOf("Rank"), "12");
    EXPECT_EQ(TextOf("TierName"), "Silver League");
}

TEST_F(UIArenaMenuPanelTest, WithNoEntriesLeftTheCountTurnsRedTheTimerShowsAndFightOffersTickets) {
    fake.amount = 0;
    // 4 * 60 + 7 is 247 seconds, shown below as minutes and seconds, "04:07".
    fake.recover = TimeSpan::FromSeconds(4 * 60 + 7);
    panel->SetActive(true);
    EXPECT_EQ(TextOf("Count"), "Entries Left: 0/5");
    EXPECT_EQ(TextOf("FightTickets"), "0/5");
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(fightTickets->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(timer->IsActiveSelf());
    EXPECT_EQ(TextOf("TimerText"), "04:07");
    Press("Fight");
    EXPECT_TRUE(ticketShop->IsOpen());
    EXPECT_EQ(fake.entered, 0);

    // Closed by hand, so that the later check for a closed shop says something about the second
    // press on Fight.
    ticketShop->GetNode().SetActive(false);
    // The panel stays shown here, so count, colour and timer all have to change through the amount
    // event.
    fake.SetAmount(5);
    EXPECT_EQ(TextOf("Count"), "Entries Left: 5/5");
    EXPECT_EQ(fightTickets->GetColor(), Color::Hex("#ffe9a8"));
    EXPECT_FALSE(timer->IsActiveSelf());
    Press("Fight");
    EXPECT_EQ(fake.entered, 1);
    EXPECT_FALSE(ticketShop->IsOpen());
    // Buying works with the entries full at 5/5 too; it does not depend on having run out.
    Press("BuyTickets");
    EXPECT_TRUE(ticketShop->IsOpen());
}

TEST_F(UIArenaMenuPanelTest, TheTimerShowsHoursAndMinutesOnceAnHourIsLeft) {
    // Below the maximum of 5, since a full count hides the timer.
    fake.amount = 3;
    panel->SetActive(true);
    // 3930 seconds are 1 h 5 min 30 s and read "01:05", with the seconds dropped; 3599 seconds are
    // still under the hour and read "59:59".
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromSeconds(3600 + 5 * 60 + 30), "01:05"},
        {TimeSpan::FromSeconds(59 * 60 + 59), "59:59"},
        {TimeSpan::FromSeconds(0), "00:00"},
    };
    for (const auto& [left, shown] : cases) {
        fake.recover = left;
        // The event carries no value, so `recover` must be set before it is raised.
        fake.timeChanged();
        EXPECT_EQ(TextOf("TimerText"), shown);
    }
    panel->SetActive(false);
    // Ten seconds would read "00:10" if the panel still listened; the "00:00" left by the last
    // case shows that it does not.
    fake.recover = TimeSpan::FromSeconds(10);
    fake.timeChanged();
    EXPECT_EQ(TextOf("TimerText"), "00:00") << "a hidden panel stops listening";
}

}  // namespace
}  // namespace quorvane::testing
