/*
 * Checks what the menu draws over its pages: the header's overlay mode, the fade curtain, toasts
 * and the two power counters. Each test builds its own nodes on the fixture's canvas, then steps
 * time and reads the state partway through an animation and after it. The time scale is part of
 * the checks: curtain and counters must run with it at 0, while a toast must stand still. Both
 * counters listen to the same kind of power source, whose event carries the old and the new value.
 */
#include "core/notifications/notification_service.h"
#include "core/sound/sound_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/menu/card_pack_cohort.h"
#include "ui/menu/fake_card_pack_cohort.h"
#include "ui/menu/ui_fade_display.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_notification.h"
#include "ui/menu/ui_power_change_floating.h"
#include "ui/menu/ui_power_text.h"
#include "ui/ui_fixture.h"

namespace quorvane::testing {
namespace {

using UIOverlaysTest = UITest;

TEST_F(UIOverlaysTest, TheHeadersOverlayModeLiftsItsCountersAndLetsThePointerThrough) {
    RectTransform& header = AddImage(Canvas(), "UIMenuHeader", {540, 1850}, {1080, 140});
    CanvasGroup& group = header.GetNode().AddComponent<CanvasGroup>();
    Image& well = *AddImage(header.GetNode(), "Well", {200, 70}, {200, 60}).GetNode().GetComponent<Image>();
    Text& coins = AddRectChild(header.GetNode(), "Coins").GetNode().AddComponent<Text>("120");
    Node& energy = AddRectChild(header.GetNode(), "Energy").GetNode();
    const Color gold = Color::Hex("#ffcb30");
    // The nulls are groups this header does not have. The last two colours are the counters'
    // normal one and the one used in overlay mode.
    auto& view = header.GetNode().AddComponent<UIMenuHeader>(UIMenuHeader::Parts{
        header, group, {&well}, {&coins}, &energy, nullptr, nullptr, nullptr, Color::White(), gold});

    view.ShowEnergy(false);
    EXPECT_FALSE(energy.IsActiveSelf());
    view.ShowTalentDraws(true);  // a group the scene does not have is no fault

    view.ShowResourcesOverlay(true);
    EXPECT_EQ(header.DrawOrder(), UIMenuHeader::kOverlayDrawOrder);
    // While it lies on top the header must not catch taps meant for the overlay beneath it.
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_FALSE(well.GetNode().IsActiveSelf());
    EXPECT_EQ(coins.GetColor(), gold);
    view.ShowResourcesOverlay(false);
    // The draw order is cleared and not set back to a number, so the header is again drawn in its
    // usual place.
    EXPECT_FALSE(header.DrawOrder().has_value());
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_TRUE(well.GetNode().IsActiveSelf());
    EXPECT_EQ(coins.GetColor(), Color::White());
}

TEST_F(UIOverlaysTest, TheCurtainFadesInUnscaledTimeAndHidesAfterFadingOut) {
    Node& node = AddRectChild(Canvas(), "UIFadeDisplay").Stretch().GetNode();
    CanvasGroup& curtain = node.AddComponent<CanvasGroup>();
    // Half a second to fade in and half a second to fade out; the steps below are measured against
    // these.
    auto& fade = node.AddComponent<UIFadeDisplay>(curtain, 0.5f, 0.5f);
    node.SetActive(false);
    // Game time stands still for the whole test, so each change of alpha has to come from unscaled
    // time.
    timeScale = 0;

    curtain.SetAlpha(0);
    bool faded = false;
    fade.FadeIn([&] { faded = true; });
    EXPECT_TRUE(node.IsActiveSelf());
    StepSeconds(0.25f);
    EXPECT_GT(curtain.Alpha(), 0.0f);
    EXPECT_FALSE(faded);
    // 0.25 + 0.3 is 0.55 seconds, just past the fade's 0.5, so the callback must have run by now.
    StepSeconds(0.3f);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(curtain.Alpha(), 1.0f);

    fade.FadeOut();
    // The node may go inactive only after the fade; hiding it earlier would cut the animation off.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(curtain.Alpha(), 0.0f);
    EXPECT_FALSE(node.IsActiveSelf());
    // Full alpha with no time stepped: this one does not animate.
    fade.Show();
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_FLOAT_EQ(curtain.Alpha(), 1.0f);
}

TEST_F(UIOverlaysTest, AToastRisesStaysAndSinksInGameTimeAndASecondCutsTheFirstShort) {
    const SoundData appear{{"toast"}, 1};
    Node& node = AddRectChild(Canvas(), "UINotification").GetNode();
    CanvasGroup& group = node.AddComponent<CanvasGroup>();
    RectTransform& message = AddRectChild(node, "Message");
    // An x other than zero, to show that the toast moves its message vertically and keeps the rest
    // of its position.
    message.SetAnchoredPosition({40, 0});
    Text& text = message.GetNode().AddComponent<Text>();
    auto& toast = node.AddComponent<UINotification>(group, message, text, &appear);
    node.SetActive(false);

    int firstDone = 0, secondDone = 0;
    toast.Show("Saved", [&] { ++firstDone; });
    EXPECT_EQ(EffectsPlayed("toast"), 1);
    // The start is set within Show() itself, 300 below the resting place and transparent, so the
    // message does not flash at its final position.
    EXPECT_FLOAT_EQ(message.AnchoredPosition().y, -300.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(message.AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(message.AnchoredPosition().x, 40.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

    timeScale = 0;  // a pause freezes the toast
    // Five seconds would be more than enough for the whole toast, which is gone within 2.8 seconds
    // of game time.
    StepSeconds(5);
    EXPECT_TRUE(node.IsActiveSelf());
    timeScale = 1;

    toast.Show("No connection", [&] { ++secondDone; });
    EXPECT_EQ(text.GetText(), "No connection");
    // Counted from the second Show(), which starts the full run over.
    StepSeconds(2.8f);
    EXPECT_FALSE(node.IsActiveSelf());
    // The callback of a toast that was cut short is dropped, so a caller cannot count on hearing
    // back.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(UIOverlaysTest, QueuedToastsFollowOneAnotherEachAfterTheLastHasGone) {
    Node& node = AddRectChild(Canvas(), "UINotification").GetNode();
    CanvasGroup& group = node.AddComponent<CanvasGroup>();
    RectTransform& message = AddRectChild(node, "Message");
    Text& text = message.GetNode().AddComponent<Text>();
    // The sound is optional and left out here.
    auto& toast = node.AddComponent<UINotification>(group, message, text);
    NotificationService notifications(toast);

    notifications.Enqueue("Saved");
    notifications.Enqueue("No connection");
    EXPECT_EQ(text.GetText(), "Saved");
    // Waiting() leaves out the toast being shown: "Saved" went up at once and one message is
    // behind it.
    EXPECT_EQ(notifications.Waiting(), 1u);
    StepSeconds(2.6f);  // sinking still
    EXPECT_EQ(text.GetText(), "Saved");
    EXPECT_GT(group.Alpha(), 0.0f);
    // 2.8 seconds in all: the first toast has gone, and the service has shown the second from its
    // completion, with no further call.
    StepSeconds(0.2f);
    EXPECT_EQ(text.GetText(), "No connection");
    EXPECT_LT(message.AnchoredPosition().y, 0.0f);  // the second rises afresh from below
    EXPECT_LT(group.Alpha(), 1.0f);
    StepSeconds(2.8f);
    EXPECT_FALSE(notifications.IsDisplaying());
    EXPECT_FALSE(node.IsActiveSelf());
}

// Its event gives listeners both ends of the change, from which a counter can tell the direction.
class FakePower : public IPlayerPower {
  public:
    int Power() const override { return power; }
    Event<int, int>& OnPowerChanged() override { return changed; }
    void Set(int value) {
        // Taken before the field is overwritten. The event goes out last, so Power() already gives
        // the new value to whoever listens.
        const int old = power;
        power = value;
        changed.Raise(old, value);
    }
    int power = 1200;
    Event<int, int> changed;
};

TEST_F(UIOverlaysTest, ThePowerCounterRetargetsFromWhereItIsWithTheArrowOfTheLatestChange) {
    FakePower power;
    Node& node = AddRectChild(Canvas(), "UIPowerText").GetNode();
    Text& value = AddRectChild(node, "Value").GetNode().AddComponent<Text>();
    Image& arrow = AddRectChild(node, "Arrow").GetNode().AddComponent<Image>();
    // Hidden while the counter is added, so that its first show writes 1200 directly, without
    // counting up or showing an arrow.
    node.SetActive(false);
    auto& counter = node.AddComponent<UIPowerText>(power, value, arrow, "icons/up", "icons/down");
    node.SetActive(true);
    EXPECT_EQ(value.GetText(), "1200");
    EXPECT_FALSE(arrow.GetNode().IsActiveSelf());

    timeScale = 0;
    power.Set(1500);
    // Short enough to stop in the middle of the count; the bounds below rely on it.
    StepSeconds(0.2f);
    const int reached = counter.DisplayValue();
    EXPECT_GT(reached, 1200);
    EXPECT_LT(reached, 1500);
    EXPECT_EQ(arrow.SpriteName(), "icons/up");
    // 1400 is above the 1200 the count began from, but below the last power of 1500, so the arrow
    // has to point down.
    power.Set(1400);
    EXPECT_EQ(arrow.SpriteName(), "icons/down");
    Step();
    // On from the value reached towards the new one, not back from where the first count began.
    EXPECT_GT(counter.DisplayValue(), 1400);
    // Had 1450 been reached, the next frame must lie between 1401 and 1450; a count restarted from
    // 1500 could land above that.
    EXPECT_LE(counter.DisplayValue(), reached);
    StepSeconds(0.5f);
    EXPECT_EQ(value.GetText(), "1400");
    EXPECT_TRUE(arrow.GetNode().IsActiveSelf());
    // The arrow outlasts the count for a while and then hides by itself.
    StepSeconds(1.5f);
    EXPECT_FALSE(arrow.GetNode().IsActiveSelf());
}

TEST_F(UIOverlaysTest, TheFloatingChangeAppearsOnceCountsToTheLastValueAndHidesAgain) {
    FakePower power;
    FakeCohort cohort;
    // Makes one instance for a given cohort. Both share the same power and cohort, so each change
    // reaches the two of them and the cohort alone decides which one reacts.
    const auto make = [&](const std::string& name,
                          bool isCohortB) -> std::pair<UIPowerChangeFloating*, Node*> {
        Node& holder = AddRectChild(Canvas(), name).GetNode();
        // The animated part is a child, so it can be hidden while the component on the holder
        // stays active and goes on listening.
        Node& element = AddRectChild(holder, "Element").GetNode();
        CanvasGroup& group = element.AddComponent<CanvasGroup>();
        Text& value = AddRectChild(element, "Value").GetNode().AddComponent<Text>();
        Image& arrow = AddRectChild(element, "Arrow").GetNode().AddComponent<Image>();
        auto& floating = holder.AddComponent<UIPowerChangeFloating>(
            isCohortB, UIPowerChangeFloating::Parts{value, group, arrow, "icons/up", "icons/down"}, power,
            cohort);
        return {&floating, &element};
    };
    auto [control, element] = make("Control", false);
    auto [cohortB, elementB] = make("CohortB", true);
    EXPECT_FALSE(element->IsActiveSelf());

    timeScale = 0;
    power.Set(1500);
    EXPECT_EQ(control->CurrentPhase(), UIPowerChangeFloating::Phase::Appearing);
    // The old value is held while the element appears; the count starts later.
    EXPECT_EQ(control->DisplayValue(), 1200);
    StepSeconds(0.2f);
    // Two changes in a row before the count has begun. The element must go on appearing and later
    // count to 1650, the last of them.
    power.Set(1700);
    power.Set(1650);
    // 0.75 seconds after the first change, by which time the element is fully shown.
    StepSeconds(0.55f);
    EXPECT_EQ(control->CurrentPhase(), UIPowerChangeFloating::Phase::Visible);
    StepSeconds(0.9f);
    EXPECT_EQ(control->DisplayValue(), 1650);
    // The count is over, but the element stays a moment longer so that the final number can be
    // read.
    EXPECT_TRUE(element->IsActiveSelf());
    StepSeconds(1.0f);
    EXPECT_EQ(control->CurrentPhase(), UIPowerChangeFloating::Phase::Hidden);
    EXPECT_FALSE(element->IsActiveSelf());
    EXPECT_FALSE(elementB->IsActiveSelf());  // the other cohort's instance never showed
    EXPECT_EQ(cohortB->CurrentPhase(), UIPowerChangeFloating::Phase::Hidden);
}

}  // namespace
}  // namespace quorvane::testing
