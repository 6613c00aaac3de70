/*
 * Drives the rune popup through its two ways of opening: ShowInfo explains a rune at a card's
 * level, while ShowUnlock waits, drops the rune like a stamp and, once claimed, flies it into a
 * badge. The tests step time by hand and read the nodes by path. During an unlock the badge is
 * shrunk to nothing, and it has to be whole again whether the popup is claimed or hidden midway.
 * The last test comes in through the card's control popup, where raising the level opens the
 * unlock by itself.
 */
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/stats/unlock_modifiers.h"
#include "ui/cards/card_screens_world.h"
#include "ui/cards/ui_collectible_modifiers_view.h"
#include "ui/cards/ui_rune_unlock_popup.h"
#include "ui/cards/ui_unit_card_control_popup.h"
#include "ui/popups/ui_popup_appear_animation.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// The members are built from the base's content, canvas and theme, which exist by then because
// base classes are constructed first.
class RuneUnlockPopup : public CardScreensTest {
  protected:
    const UnlockBossChestRuneModifier& rune = Get<UnlockBossChestRuneModifier>("modifier.rune_fire");
    UIRuneUnlockPopup& popup = BuildRuneUnlockPopup(Canvas(), theme);
    RectTransform& badge = AddRectChild(Canvas(), "Badge").Place({0.2f, 0.8f}, {0, 0}, {72, 72});

    // Paths are taken from the popup's body. The ribbon with the heading lies outside it, so tests
    // look that up from the popup's own node.
    Node& Find(const std::string& path) { return *popup.GetNode().Find("Frame/Body/" + path); }
    float IconAlpha() { return Find("IconContainer/Stamp/Icon").GetComponent<Image>()->GetColor().a; }
};

TEST_F(RuneUnlockPopup, InfoForACardBelowTheRunesLevelShowsTheWayThere) {
    popup.ShowInfo(rune, "Knights", 3, 5);
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.GetNode().Find("Frame/Ribbon/Title")->GetComponent<Text>()->GetText(), "Ancient Rune");
    EXPECT_EQ(Find("Content/Title").GetComponent<Text>()->GetText(), "Fire");
    // Authored with a hint only, the rune tells what it does in the hint's words.
    EXPECT_EQ(Find("Content/Description").GetComponent<Text>()->GetText(), "Burns the castle back to health");
    EXPECT_TRUE(Find("IconContainer/Lock").IsActiveSelf());
    EXPECT_TRUE(Find("Content/Progress").IsActiveSelf());
    // Level 3 of the 5 needed fills 3 / 5 = 0.6 of the bar.
    EXPECT_FLOAT_EQ(popup.ProgressFill(), 0.6f);
    EXPECT_EQ(Find("Content/Progress/Level").GetComponent<Text>()->GetText(),
              "<color=#de5d4c>Lv. 3</color> / 5");
    EXPECT_FLOAT_EQ(IconAlpha(), 0.42f);
    // Closed, it shrinks away first.
    popup.ClosePopup();
    EXPECT_TRUE(popup.IsOpen());
    StepSeconds(0.4f);
    EXPECT_FALSE(popup.IsOpen());

    // Standing exactly on the rune's level counts as having reached it: at 5 of 5 the lock is gone
    // and the icon is no longer dimmed.
    popup.ShowInfo(rune, "Knights", 5, 5);
    EXPECT_FALSE(Find("IconContainer/Lock").IsActiveSelf());
    EXPECT_FLOAT_EQ(IconAlpha(), 1.0f);
}

TEST_F(RuneUnlockPopup, AnAuthoredDescriptionIsPreferredToTheHint) {
    popup.ShowInfo(Get<UnlockBossChestRuneModifier>("modifier.rune_ice"), "Knights", 3, 5);
    EXPECT_EQ(Find("Content/Description").GetComponent<Text>()->GetText(), "Cools the castle back to health");
}

TEST_F(RuneUnlockPopup, AnUnlockWithNowhereToFlyClosesAtOnceUnseen) {
    // Without a badge the unlock has no target for its flight, so it has to end by itself within
    // two frames, with no claim needed.
    popup.ShowUnlock(rune, "Knights", 3, nullptr);
    Step(2);
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(RuneUnlockPopup, AnUnlockIgnoresClosingWhileItWaitsThenClaimsAndFliesIntoTheBadge) {
    const glm::vec3 iconStart = Find("IconContainer").LocalPosition();
    popup.ShowUnlock(rune, "Knights", 3, &badge);
    EXPECT_TRUE(popup.IsRevealPending());
    popup.ClosePopup();
    StepSeconds(1.0f);
    EXPECT_TRUE(popup.IsOpen());
    // At 1.0 + 0.6 = 1.6 s the wait is over. The badge is now scaled to 0 and stays so until the
    // rune lands in it.
    StepSeconds(0.6f);
    EXPECT_FALSE(popup.IsRevealPending());
    EXPECT_EQ(badge.GetNode().LocalScale().x, 0.0f);
    // Two more seconds let the reveal play out, so that the next close is taken as the claim.
    StepSeconds(2.0f);
    EXPECT_EQ(popup.GetNode().Find("Frame/Ribbon/Title")->GetComponent<Text>()->GetText(), "Rune Unlocked!");

    popup.ClosePopup();  // the claim
    popup.ClosePopup();  // ignored while it flies
    EXPECT_TRUE(popup.IsOpen());
    StepSeconds(0.6f);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(badge.GetNode().LocalScale().x, 1.0f);
    // The flight moves the icon's container, so it has to be put back and shown for the popup's
    // next opening.
    EXPECT_EQ(Find("IconContainer").LocalPosition(), iconStart);
    EXPECT_TRUE(Find("IconContainer").IsActiveSelf());
}

TEST_F(RuneUnlockPopup, TheRuneDropsTurnedLikeAStampSquashesAsItLandsAndSettles) {
    popup.ShowUnlock(rune, "Knights", 3, &badge);
    EXPECT_FALSE(popup.GetNode().GetComponent<UIPopupAppearAnimation>()->IsEnabled())
        << "the unlock makes its own entrance";
    RectTransform& stamp = *Find("IconContainer/Stamp").GetComponent<RectTransform>();
    // The instants count from the end of the wait: at 0.33 s the rune is still large and turned,
    // at 0.48 s it is wide and flat from the landing, and at 1.48 s it is at rest.
    StepSeconds(popup.RevealDelay() + 0.33f);  // dropping
    EXPECT_GT(stamp.Scale().x, 1.05f);
    EXPECT_GT(stamp.Rotation(), 1.0f);
    StepSeconds(0.15f);  // landed
    EXPECT_GT(stamp.Scale().x, 1.02f);
    EXPECT_LT(stamp.Scale().y, 0.98f);
    StepSeconds(1.0f);
    EXPECT_NEAR(stamp.Scale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(stamp.Scale().y, 1.0f, 1e-4f);
    EXPECT_NEAR(stamp.Rotation(), 0.0f, 1e-3f);

    // Hiding the node directly skips the claim and the flight. The info that follows must turn the
    // usual entrance back on, which the unlock had switched off.
    popup.GetNode().SetActive(false);
    popup.ShowInfo(rune, "Knights", 3, 5);
    EXPECT_TRUE(popup.GetNode().GetComponent<UIPopupAppearAnimation>()->IsEnabled());
}

TEST_F(RuneUnlockPopup, HiddenInTheMiddleOfItsRevealItLeavesTheBadgeWhole) {
    const glm::vec3 iconStart = Find("IconContainer").LocalPosition();
    popup.ShowUnlock(rune, "Knights", 3, &badge);
    // The wait is over by 1.6 s, so at 1.8 s the badge is already shrunk and the hide has
    // something to undo.
    StepSeconds(1.8f);
    popup.GetNode().SetActive(false);
    EXPECT_EQ(badge.GetNode().LocalScale().x, 1.0f);
    EXPECT_EQ(Find("IconContainer").LocalPosition(), iconStart);
    EXPECT_NEAR(Find("IconContainer/Stamp").GetComponent<RectTransform>()->Rotation(), 0.0f, 1e-3f);
    EXPECT_FALSE(popup.IsUnlockFlow());
}

TEST_F(RuneUnlockPopup, ALevelUpThatReachesARuneAnnouncesItWithItsLevelNumber) {
    // The cohort is set before Start(), so it is in place when the collections initialize.
    SetCohortB();
    Start();
    RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    FakeLevel level;
    FakeStages stages;
    FakeEndless endless;
    VantorAnalyticsEvents vantor{sdk, location, level, stages, endless};
    UIUnitCardControlPopup& control = BuildUnitCardControlPopup(
        Canvas(), Systems(), UnitCardPopupSystems{unitCardConfig, inventory, vantor}, &popup);
    // The rune popup was built with the fixture, before the control popup, so it is moved to come
    // after it among the canvas's children.
    popup.GetNode().SetAsLastSibling();
    UnitCardItem& card = Card("r1");
    control.SetItem(card);
    control.OpenPopup();
    ASSERT_TRUE(control.CollectibleModifiersView()->GetNode().IsActiveSelf());
    ASSERT_EQ(control.CollectibleModifiersView()->RowCount(), 2u);
    EXPECT_TRUE(control.CollectibleModifiersView()->RowAt(0)->IsLocked());

    // Level index 1 is the player's level 2, hence "Lv. 2" of 2 in the text. The popup opens
    // inside this call, with no step in between.
    unitCards.OverrideLevel(card, 1);
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_TRUE(popup.IsUnlockFlow());
    EXPECT_EQ(Find("Content/Progress/Level").GetComponent<Text>()->GetText(),
              "<color=#de5d4c>Lv. 2</color> / 2");
    EXPECT_FALSE(control.CollectibleModifiersView()->RowAt(1)->IsLocked());
}

}  // namespace
}  // namespace quorvane::testing
