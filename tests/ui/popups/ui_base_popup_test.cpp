/*
 * Checks how popups open and close: by code, by their close button, by a click on the background,
 * through the event queue and from a confirmation's answer. Most tests get a hidden popup from
 * MakePopup, open it, and tap at canvas coordinates, so the layout numbers and the tap points have
 * to change together. The info and confirmation popups need text widgets as well and are put
 * together inside their own tests. Counters and call lists captured by the callbacks record what
 * ran and in which order.
 */
#include "ui/popups/ui_base_popup.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/open_popup_queue_event.h"
#include "ui/popups/ui_confirmation_popup.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/ui_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// A full-screen dimmer, a frame in the middle with a close button at its top right, and a label lying
// over the dimmer outside the frame.
class PopupTest : public UITest {
  protected:
    // The click component is built on a Button of the same node, so the Button is added first, as
    // its argument. The node owns both, and the returned reference lives no longer than the node.
    UIButtonClick& AddClickable(Node& parent, std::string name, glm::vec2 center) {
        RectTransform& rect = AddImage(parent, std::move(name), center, {120, 120});
        return rect.GetNode().AddComponent<UIButtonClick>(rect.GetNode().AddComponent<Button>());
    }

    template <class Popup = UIBasePopup>
    Popup& MakePopup(bool closesOnBackground = true) {
        // Later siblings lie on top: the frame and the hint cover the background where they
        // overlap it, which the topmost-hit test relies on. The root is switched off only once the
        // popup component is on it, so a test starts from a hidden popup.
        root = &AddRectChild(Canvas(), "Popup").Stretch().GetNode();
        background = &AddImage(*root, "Background", {540, 960}, {1080, 1920}).GetNode();
        frame = &AddImage(*root, "Frame", {540, 960}, {800, 600}).GetNode();
        AddImage(*root, "Hint", {540, 300}, {400, 100});
        UIButtonClick& close = AddClickable(*frame, "Close", {760, 560});
        Popup& popup = root->AddComponent<Popup>(
            close, closesOnBackground ? background->GetComponent<Image>() : nullptr);
        root->SetActive(false);
        return popup;
    }

    Node* root = nullptr;
    Node* background = nullptr;
    Node* frame = nullptr;
    // The frame's corner plus the button's place inside it: 540 - 400 + 760 = 900 and 960 - 300 +
    // 560 = 1220. Moving the frame or the button in MakePopup means changing this too.
    const glm::vec2 closeButton{540 - 400 + 760, 960 - 300 + 560};
};

TEST_F(PopupTest, TheClosingCallbackIsStoredAfterTheShowStepsAndSurvivesClosing) {
    UIBasePopup& popup = MakePopup();
    std::vector<std::string> calls;
    Connection shown = popup.OnPopupEnabled.Connect([&] { calls.push_back("shown"); });
    Connection hidden = popup.OnPopupDisabled.Connect([&] { calls.push_back("hidden"); });

    popup.OpenPopup([&] { calls.push_back("a"); });
    EXPECT_TRUE(popup.IsOpen());
    popup.ClosePopup();
    popup.ClosePopup();  // hidden already, yet the callback runs again
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "hidden", "a", "a"}));

    // Opening without a callback replaces the stored one, so this close ends with "hidden" and
    // adds no third "a".
    popup.OpenPopup();
    popup.ClosePopup();
    EXPECT_EQ(calls.back(), "hidden");
}

TEST_F(PopupTest, TheCloseButtonClosesOnlyWhileThePopupIsShown) {
    UIBasePopup& popup = MakePopup();
    int closed = 0;
    popup.OpenPopup([&] { ++closed; });
    Tap(closeButton);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(closed, 1);
    // Raises the click directly, without hit testing, so only the popup's own unsubscribing can
    // keep the count at 1.
    popup.CloseButton().OnClick().Raise();  // no longer listened to
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, OnlyAClickWhoseTopmostHitIsTheBackgroundCloses) {
    UIBasePopup& popup = MakePopup();
    int closed = 0;
    popup.OpenPopup([&] { ++closed; });
    Tap({540, 960});  // the frame
    Tap({540, 300});  // a label lying over the background
    EXPECT_EQ(closed, 0);
    // The frame spans x from 140 to 940 and y from 660 to 1260, so this point hits nothing but the
    // background.
    Tap({100, 1800});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(PopupTest, APopupWithoutABackgroundIgnoresClicksOutsideItsFrame) {
    UIBasePopup& popup = MakePopup(false);
    popup.OpenPopup();
    Tap({100, 1800});
    EXPECT_TRUE(popup.IsOpen());
}

TEST_F(PopupTest, AnInfoPopupSetsItsTextsAndClosesWithoutCallingAnything) {
    root = &AddRectChild(Canvas(), "Info").Stretch().GetNode();
    Text& title = AddRectChild(*root, "Title").GetNode().AddComponent<Text>();
    Text& description = AddRectChild(*root, "Description").GetNode().AddComponent<Text>();
    // The root is stretched over the canvas, so this centre is also the canvas point tapped below.
    UIButtonClick& close = AddClickable(*root, "Close", {900, 1500});
    UIInfoPopup& popup = root->AddComponent<UIInfoPopup>(close, nullptr, title, description);
    root->SetActive(false);
    popup.Show("Chests", "Open them for cards.");
    EXPECT_EQ(title.GetText(), "Chests");
    EXPECT_EQ(description.GetText(), "Open them for cards.");
    Tap({900, 1500});
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(PopupTest, AQueuedPopupCompletesItsEventWhenItCloses) {
    UIBasePopup& popup = MakePopup();
    EventQueueSystem queue;
    // The queue is idle, so the event runs inside Enqueue and the popup is open without a frame
    // being stepped.
    queue.Enqueue(std::make_shared<OpenPopupQueueEvent>(popup, EventPriority::Normal));
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(queue.RunningEvents(), 1);
    Tap(closeButton);
    EXPECT_EQ(queue.RunningEvents(), 0);
}

TEST_F(PopupTest, ConfirmingHidesThePopupBeforeTheAnswerRunsSoTheAnswerMayAskAgain) {
    root = &AddRectChild(Canvas(), "Confirm").Stretch().GetNode();
    Text& title = AddRectChild(*root, "Title").GetNode().AddComponent<Text>();
    Text& description = AddRectChild(*root, "Description").GetNode().AddComponent<Text>();
    UIButtonClick& yes = AddClickable(*root, "Yes", {300, 600});
    UIButtonClick& no = AddClickable(*root, "No", {780, 600});
    auto& popup = root->AddComponent<UIConfirmationPopup>(yes, no, title, description);
    root->SetActive(false);

    int confirms = 0;
    // Starts as true so that the false expected below can only have been written by the answer.
    bool shownWhenConfirmed = true;
    // Named as a std::function so that the body can refer to itself and pass itself to Show again.
    // The counter limits that to the first confirm; otherwise each confirm would ask once more.
    const std::function<void()> onConfirm = [&] {
        shownWhenConfirmed = root->IsActiveSelf();
        if (++confirms == 1)
            popup.Show("Quit Battle", "Really?", onConfirm);
    };
    AskToQuitBattle(popup, onConfirm);
    EXPECT_EQ(title.GetText(), "Quit Battle");
    EXPECT_EQ(description.GetText(), "Are you sure you want to quit the battle?");
    Tap({300, 600});
    EXPECT_FALSE(shownWhenConfirmed);
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_EQ(description.GetText(), "Really?");
    Tap({780, 600});  // no cancel answer: it only hides
    EXPECT_FALSE(root->IsActiveSelf());
    // Both the first question and the repeated one have to be unhooked by now; a handler left over
    // from either would raise the count to 2.
    yes.OnClick().Raise();  // hidden: its handlers are gone
    EXPECT_EQ(confirms, 1);
}

TEST_F(PopupTest, TheAppearEffectRestartsOnEveryShow) {
    UIBasePopup& popup = MakePopup();
    Image& dimmer = *background->GetComponent<Image>();
    root->AddComponent<UIPopupAppearAnimation>(dimmer, *frame, "tap");
    // The second round begins with the dimmer opaque and the frame at full size from the first, so
    // it passes only if showing resets both values. The sound has to play once per show, 2 in all.
    for (int show = 0; show < 2; ++show) {
        popup.OpenPopup();
        EXPECT_FLOAT_EQ(dimmer.Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(frame->LocalScale().x, UIPopupAppearAnimation::kFrameFromScale);
        StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(dimmer.Alpha(), UIPopupAppearAnimation::kBackgroundAlpha);
        EXPECT_FLOAT_EQ(frame->LocalScale().x, 1.0f);
        popup.ClosePopup();
        Step();
    }
    EXPECT_EQ(EffectsPlayed("tap"), 2);
}

}  // namespace
}  // namespace quorvane::testing
