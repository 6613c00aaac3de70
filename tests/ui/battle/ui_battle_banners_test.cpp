// The battle's banners and boss bar: the day banner's timing, the boss alert and the bar's read-out.

#include "battle/waves/waves_config.h"
#include "engine/content/record_binding.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/battle/ui_boss_health_points.h"
#include "ui/battle/ui_round_announcer.h"
#include "ui/battle/ui_wave_alert_message.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/ui_fixture.h"

namespace quorvane {
namespace {

// Puts the banner together by hand from a canvas group, a text and the announcer, which takes
// references to both and is therefore added last. Its root is already inactive once the fixture is
// built, as the first test checks.
class UIRoundAnnouncerTest : public testing::UITest {
  protected:
    UIRoundAnnouncerTest() {
        Node& root = AddRectChild(Canvas(), "UIRoundAnnouncer").GetNode();
        group = &root.AddComponent<CanvasGroup>();
        text = &AddRectChild(root, "RoundText").GetNode().AddComponent<Text>();
        announcer = &root.AddComponent<UIRoundAnnouncer>(root, *text, *group);
        rootNode = &root;
    }
    UIRoundAnnouncer* announcer = nullptr;
    Node* rootNode = nullptr;
    CanvasGroup* group = nullptr;
    Text* text = nullptr;
};

// Follows one banner through its life: alpha 0 at the call, fully opaque at scale 1.2 after 0.6 s,
// fading at 0.6 + 1.5 = 2.1 s and inactive by 2.45 s.
TEST_F(UIRoundAnnouncerTest, TheBannerPopsInStaysTwoSecondsAndFadesAway) {
    EXPECT_FALSE(rootNode->IsActiveSelf());
    announcer->ShowRoundAnnouncement(3);
    EXPECT_EQ(text->GetText(), "Day 3");
    EXPECT_TRUE(rootNode->IsActiveSelf());
    EXPECT_EQ(group->Alpha(), 0);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_NEAR(rootNode->LocalScale().x, 1.2f, 1e-4f);
    StepSeconds(1.5f);  // past two seconds: the fade has begun
    EXPECT_LT(group->Alpha(), 1);
    StepSeconds(0.35f);
    EXPECT_FALSE(rootNode->IsActiveSelf());
}

TEST_F(UIRoundAnnouncerTest, ASecondBannerRestartsAndPutsTheHideOff) {
    announcer->ShowRoundAnnouncement(1);
    StepSeconds(1.5f);
    announcer->ShowRoundAnnouncement(2);
    // The second call starts the pop-in over, so the alpha drops back to 0 although the first
    // banner was fully visible.
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(text->GetText(), "Day 2");
    StepSeconds(1.9f);  // 3.4 s after the first call, 1.9 s after the second
    EXPECT_TRUE(rootNode->IsActiveSelf());
    // The first call's hide was due 0.5 s after the second call. Full alpha at 1.9 s shows that it
    // was cancelled and not merely followed by another.
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(rootNode->IsActiveSelf());
}

// Two clocks are at work: the pop-in runs on unscaled time and reaches full alpha during the
// pause, while the two-second wait runs on scaled time and does not advance. After 3 s at
// timeScale 0 the banner is therefore opaque and still up.
TEST_F(UIRoundAnnouncerTest, ThePauseHoldsTheBannerUpButNotItsAnimation) {
    timeScale = 0;
    announcer->ShowRoundAnnouncement(4);
    StepSeconds(3);
    EXPECT_TRUE(rootNode->IsActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

class UIWaveAlertMessageTest : public testing::UITest {
  protected:
    UIWaveAlertMessageTest() {
        Node& root = AddRectChild(Canvas(), "UIWaveAlertMessage").GetNode();
        icon = &AddRectChild(root, "AlertIcon").GetNode().AddComponent<Image>();
        message = &AddRectChild(root, "MessageText").GetNode().AddComponent<Text>();
        alert = &root.AddComponent<UIWaveAlertMessage>(root, *icon, *message);
        rootNode = &root;
    }
    // Reads the alert from JSON through the record reader, so a key that is left out, such as the
    // icon, keeps its default value.
    static AlertData Alert(const std::string& json) {
        AlertData data;
        ReadContext context;
        EXPECT_TRUE(ReadRecord(json, data, context));
        return data;
    }
    UIWaveAlertMessage* alert = nullptr;
    Image* icon = nullptr;
    Text* message = nullptr;
    Node* rootNode = nullptr;
};

TEST_F(UIWaveAlertMessageTest, TheAlertShowsItsIconAndMessageForTwoSeconds) {
    EXPECT_FALSE(rootNode->IsActiveSelf());
    alert->ShowAlert(Alert(R"({"icon": "icons/skull", "message": "A boss approaches!"})"));
    EXPECT_TRUE(rootNode->IsActiveSelf());
    EXPECT_TRUE(icon->GetNode().IsActiveSelf());
    EXPECT_EQ(message->GetText(), "A boss approaches!");
    StepSeconds(1.5f);
    // A second alert, without an icon, counts its two seconds anew.
    alert->ShowAlert(Alert(R"({"message": "Here they come!"})"));
    // The icon node is switched off for an alert without one; otherwise the skull of the first
    // alert would stay beside the new message.
    EXPECT_FALSE(icon->GetNode().IsActiveSelf());
    EXPECT_EQ(message->GetText(), "Here they come!");
    StepSeconds(1.9f);
    EXPECT_TRUE(rootNode->IsActiveSelf());
    // Now 1.9 + 0.2 = 2.1 s after the second alert, just past its two seconds.
    StepSeconds(0.2f);
    EXPECT_FALSE(rootNode->IsActiveSelf());
}

class UIBossHealthPointsTest : public testing::UITest {
  protected:
    UIBossHealthPointsTest() {
        Node& root = AddRectChild(Canvas(), "UIBossHealthPoints").GetNode();
        kit::BarParts bar = kit::AddBar(root, "HealthSlider", theme, "icons/skull", 1, "");
        value = &bar.value;
        boss = &root.AddComponent<UIBossHealthPoints>(root, bar);
        rootNode = &root;
        // The returned connection is released, so the handler stays connected without the fixture
        // having to keep it.
        boss->OnDisplayed.Connect([this] { ++displayed; }).Release();
        boss->OnHidden.Connect([this] { ++hidden; }).Release();
    }
    Theme theme;
    UIBossHealthPoints* boss = nullptr;
    Text* value = nullptr;
    Node* rootNode = nullptr;
    int displayed = 0, hidden = 0;
};

TEST_F(UIBossHealthPointsTest, TheBarShowsTheBossesWholeHealthAndShare) {
    EXPECT_FALSE(boss->IsShown());
    // Hiding a bar that is not shown raises no event.
    boss->Hide();  // nothing to hide yet
    EXPECT_EQ(hidden, 0);
    boss->ShowBossHealth();
    EXPECT_TRUE(boss->IsShown());
    EXPECT_EQ(displayed, 1);
    // The text drops the fraction, 749.9 to 749, while the share keeps it: 749.9 / 1000 = 0.7499.
    boss->SetBossHealth(749.9f, 1000);
    EXPECT_EQ(value->GetText(), "749");
    EXPECT_NEAR(boss->Share(), 0.7499f, 1e-5f);
    // A maximum of 0 gives a share of 0 instead of a division by zero.
    boss->SetBossHealth(10, 0);
    EXPECT_EQ(boss->Share(), 0);
    boss->HideBossHealth();
    // The second hide finds the bar already hidden, so the hidden event is counted once.
    boss->HideBossHealth();
    EXPECT_FALSE(boss->IsShown());
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace quorvane
