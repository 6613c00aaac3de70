/*
 * Drives one button through simulated presses, taps and time steps, and checks its scale, shake,
 * sounds, message bubble and click count. The fixture puts the button and its hidden bubble on the
 * canvas and sets the time scale to zero, so the animations have to run on unscaled time. Most
 * tests then differ in whether the button is interactable or actionable and in where and when the
 * pointer goes down and up. The last ones attach companions, a two-state switch and a delayed
 * appearance, which work through the click component.
 */
#include "ui/kit/ui_button_click.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/kit/ui_button_message.h"
#include "ui/ui_fixture.h"

#include <glm/gtc/quaternion.hpp>

namespace quorvane::testing {
namespace {

// For a unit quaternion w is the cosine of half the angle, so a magnitude near 1 means no
// rotation; w and -w describe the same orientation, hence the absolute value. The threshold lets a
// tilt of up to about half a degree pass as rest.
bool AtRest(const Node& node) {
    return std::abs(node.LocalRotation().w) > 0.99999f;
}

class UIButtonClickTest : public UITest {
  protected:
    UIButtonClickTest() {
        RectTransform& rect = AddImage(Canvas(), "Buy", center, {300, 120});
        Button& button = rect.GetNode().AddComponent<Button>();
        click = &rect.GetNode().AddComponent<UIButtonClick>(button);
        click->SetActionSoundData("tap");
        click->SetMessageSoundData("refused");
        // Counts accepted clicks only: a refused tap leaves the number as it was.
        _connection = click->OnClick().Connect([this] { ++clicks; });

        Node& bubble = AddRectChild(rect.GetNode(), "Message").GetNode();
        CanvasGroup& group = bubble.AddComponent<CanvasGroup>();
        Text& text = bubble.AddComponent<Text>();
        message = &bubble.AddComponent<UIButtonMessage>(text, group);
        messageText = &text;
        messageGroup = &group;
        // The bubble starts hidden, so finding it active later proves that a refusal showed it.
        bubble.SetActive(false);
        click->SetButtonMessage(message);
        timeScale = 0;  // the game is paused: buttons must still animate
        Step();
    }
    Node& Target() { return click->GetNode(); }

    const glm::vec2 center{540, 960};
    UIButtonClick* click = nullptr;
    UIButtonMessage* message = nullptr;
    Text* messageText = nullptr;
    CanvasGroup* messageGroup = nullptr;
    int clicks = 0;

  private:
    Connection _connection;
};

TEST_F(UIButtonClickTest, APressSinksTheButtonInUnscaledTimeAndAClickActs) {
    Press(center);
    // Long enough for the sink to finish, because the scale is compared with its end value and not
    // with one on the way.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Target().LocalScale().x, UIButtonClick::kPressedScale);
    Release(center);
    // Checked with no step after the release: the click and its sound do not wait for the button
    // to scale back.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EffectsPlayed("tap"), 1);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Target().LocalScale().x, 1.0f);
}

TEST_F(UIButtonClickTest, APressThatLeavesTheButtonScalesBackWithoutAClick) {
    Press(center);
    StepSeconds(0.2f);
    // A 300 by 120 button around (540, 960) spans 390 to 690 across and 900 to 1020 down, so this
    // point is well outside it.
    Move({40, 40});
    StepSeconds(0.2f);
    Release({40, 40});
    EXPECT_FLOAT_EQ(Target().LocalScale().x, 1.0f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIButtonClickTest, ANotInteractableButtonNeitherSinksSoundsShakesNorActs) {
    click->SetInteractable(false);
    Press(center);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Target().LocalScale().x, 1.0f);
    Release(center);
    // With both flags off, not being interactable wins: the tap is ignored altogether, instead of
    // being refused with a sound, a shake and a bubble.
    click->SetActionable(false);
    Tap(center);
    Step(5);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sound.RecentEffects().size(), 0u);
    EXPECT_TRUE(AtRest(Target()));
    EXPECT_FALSE(message->GetNode().IsActiveSelf());
}

TEST_F(UIButtonClickTest, ARefusedClickShowsTheDefaultMessageShakesAndDoesNotAct) {
    Node& face = AddImage(Target(), "Face", {150, 60}, {300, 120}).GetNode();
    click->UseStateSprites(*face.GetComponent<Image>(), "panel", "icon");
    // Of the two sprite names, the second is the one for a button that cannot act, as the next
    // check shows.
    click->SetActionable(false);
    EXPECT_EQ(face.GetComponent<Image>()->SpriteName(), "icon");

    Tap(center);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EffectsPlayed("refused"), 1);
    EXPECT_EQ(EffectsPlayed("tap"), 0);
    EXPECT_TRUE(message->GetNode().IsActiveSelf());
    EXPECT_EQ(messageText->GetText(), UIButtonMessage::DEFAULT_MESSAGE);
    // The shake is still tilting the button 0.1 s after the tap and has ended by 0.55 s; the
    // restart test below leans on the same times.
    StepSeconds(0.1f);
    EXPECT_FALSE(AtRest(Target()));
    StepSeconds(0.45f);
    EXPECT_TRUE(AtRest(Target()));
    EXPECT_FLOAT_EQ(message->GetNode().LocalScale().x, 1.0f);

    // It lingers, fades over a second, then hides.
    EXPECT_FLOAT_EQ(messageGroup->Alpha(), 1.0f);
    // This makes 1.25 s since the tap, part of the way through the fade; the next step makes 1.85
    // s, when the bubble is gone.
    StepSeconds(0.7f);
    EXPECT_GT(messageGroup->Alpha(), 0.0f);
    EXPECT_LT(messageGroup->Alpha(), 1.0f);
    StepSeconds(0.6f);
    EXPECT_FALSE(message->GetNode().IsActiveSelf());
}

TEST_F(UIButtonClickTest, ASecondRefusalRestartsTheBubbleAndTheShakeWithItsOwnMessage) {
    click->SetActionable(false);
    click->SetMessage("Need 40 gems");
    Tap(center);
    StepSeconds(1.2f);
    // Makes sure that the second tap lands during the fade; otherwise the full alpha checked after
    // it would prove nothing.
    ASSERT_LT(messageGroup->Alpha(), 1.0f);

    Tap(center);
    EXPECT_FLOAT_EQ(messageGroup->Alpha(), 1.0f);
    // The bubble grows in from zero again, even though it was still on screen at full size.
    EXPECT_FLOAT_EQ(message->GetNode().LocalScale().x, 0.0f);
    EXPECT_EQ(messageText->GetText(), "Need 40 gems");
    StepSeconds(0.3f);
    Tap(center);  // within the shake: the first is killed, the rotation reset, a new one started
    // Now 0.7 s after the second tap, whose shake would have ended by 0.55 s, so the tilt seen
    // here can only come from the third.
    StepSeconds(0.4f);
    EXPECT_FALSE(AtRest(Target()));
    StepSeconds(0.15f);
    EXPECT_TRUE(AtRest(Target()));
    EXPECT_EQ(EffectsPlayed("refused"), 3);
}

TEST_F(UIButtonClickTest, HidingTheButtonPutsItsTargetBackToRest) {
    click->SetActionable(false);
    Press(center);
    StepSeconds(0.05f);
    Release(center);
    StepSeconds(0.05f);
    // Hidden shortly after the refused release, with no time for the animations to run out, so the
    // rest pose has to be set by the hiding itself.
    Target().SetActive(false);
    EXPECT_FLOAT_EQ(Target().LocalScale().x, 1.0f);
    EXPECT_TRUE(AtRest(Target()));
    // Time goes on while the button is hidden, to show that no leftover shake tilts it again.
    StepSeconds(0.5f);
    EXPECT_TRUE(AtRest(Target()));
}

TEST_F(UIButtonClickTest, ASwitchFlipsOnClickButSetsItsStateQuietly) {
    Node& on = AddRectChild(Target(), "On").GetNode();
    Node& off = AddRectChild(Target(), "Off").GetNode();
    auto& toggle = Target().AddComponent<UIButtonClickSwitch>(*click, on, off);
    std::vector<bool> raised;
    Connection heard = toggle.OnSwitchStateChanged.Connect([&](bool isOn) { raised.push_back(isOn); });

    toggle.SetState(true);
    EXPECT_TRUE(on.IsActiveSelf());
    EXPECT_FALSE(off.IsActiveSelf());
    Tap(center);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(on.IsActiveSelf());
    EXPECT_TRUE(off.IsActiveSelf());
    // A single entry: the tap raised false, while the earlier SetState(true) changed the children
    // without raising anything.
    EXPECT_EQ(raised, std::vector<bool>{false});
}

TEST_F(UIButtonClickTest, AnOnOffSwitchPaintsItsFaceWithItsState) {
    Theme theme;
    UIButtonClickSwitch& toggle =
        kit::AddOnOffSwitch(Canvas(), "SoundSwitcher", theme, {220, 120}, {0, -300});
    const Image& face = *toggle.GetNode().GetComponent<Image>();
    toggle.SetState(true);
    EXPECT_EQ(face.SpriteName(), theme.ButtonSprite(Ramp::Green));
    toggle.SetState(false);
    EXPECT_EQ(face.SpriteName(), theme.ButtonSprite(Ramp::Grey));
    EXPECT_TRUE(toggle.GetNode().Find("Off")->IsActiveSelf());
}

TEST_F(UIButtonClickTest, ADelayedButtonGrowsInAndRefusesThePointerUntilItHas) {
    // Hidden first, so that the delay starts when the button is shown with the companion already
    // attached.
    Target().SetActive(false);
    Target().AddComponent<UIButtonDelayAppear>(*click, 0.5f, 0.25f);
    Target().SetActive(true);
    EXPECT_FALSE(click->IsInteractable());
    EXPECT_FLOAT_EQ(Target().LocalScale().x, 0.0f);
    // With a delay of 0.5 s and a growth of 0.25 s, 0.4 s is still inside the delay and 0.8 s is
    // past the end at 0.75 s.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(Target().LocalScale().x, 0.0f);
    StepSeconds(0.4f);
    EXPECT_TRUE(click->IsInteractable());
    EXPECT_FLOAT_EQ(Target().LocalScale().x, 1.0f);
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonClickTest, ADelayedButtonWithNoDelayIsThereAtOnce) {
    Target().SetActive(false);
    Target().AddComponent<UIButtonDelayAppear>(*click, 0.0f, 0.25f);
    Target().SetActive(true);
    // No step is made: a zero delay skips the 0.25 s growth as well, so the button is full size
    // and usable immediately.
    EXPECT_TRUE(click->IsInteractable());
    EXPECT_FLOAT_EQ(Target().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace quorvane::testing
