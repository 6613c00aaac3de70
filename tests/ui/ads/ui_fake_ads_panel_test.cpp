#include "ui/ads/ui_fake_ads_panel.h"

#include "core/ads/vantor_ads_service.h"
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/text.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "ui/ads/fake_ads_sdk.h"
#include "ui/kit/theme.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Gives every string an empty layout and draws nothing, so the widgets' text needs no font here.
struct NoText final : TextEngine {
    TextLayout Layout(std::string_view, const TextStyle&, glm::vec2) override { return {}; }
    void Draw(DrawList&, const TextLayout&, const TextStyle&, glm::vec2, float, float) override {}
};
struct NoSprites final : SpriteLibrary {
    SpriteFrame Get(std::string_view) override { return {}; }
    bool Exists(std::string_view) const override { return false; }
};

// The panel over a screen whose whole face is one button, on a canvas of the reference size.
class FakeAdsPanelTest : public ::testing::Test {
  protected:
    FakeAdsPanelTest() {
        scene.Services().Set<TextEngine>(&text);
        scene.Services().Set<SpriteLibrary>(&sprites);
        Node& root = scene.CreateNode("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().SetScreen(Canvas::kReference);
        // The event system gets the same screen size as the canvas, so pointer positions and
        // widget rects share one coordinate space.
        events.SetScreen(Canvas::kReference);
        RectTransform& behind = AddRectChild(root, "Behind");
        behind.Stretch(0);
        behind.GetNode().AddComponent<Image>();
        behind.GetNode().AddComponent<Button>();
        connection = behind.GetNode().GetComponent<Button>()->onClick.Connect([this] { ++behindClicks; });
        // Created after Behind under the same root, so it comes later among the siblings and can
        // cover the button.
        panel = &UIFakeAdsPanel::Create(root, theme);
        Step();
    }
    void Step() { scene.Step(1.0f / 60); }
    // Taps the middle of a named part of the panel, or the screen's top-left corner.
    void Tap(const std::string& path) {
        glm::vec2 at{40, 40};
        if (!path.empty()) {
            Node* node = scene.Find("Canvas/FakeAds/Panel/" + path);
            EXPECT_NE(node, nullptr) << path;
            // EXPECT_NE records the failure but does not stop the method; this return keeps the
            // null node from being dereferenced below.
            if (node == nullptr)
                return;
            // The tap point is read from the rect, so the layout is brought up to date first; a
            // stale rect would send the tap elsewhere.
            RebuildLayout(*node);
            at = node->GetComponent<RectTransform>()->LocalToWindow({0, 0});
        }
        events.HandlePointer({0, PointerPhase::Down, at});
        events.HandlePointer({0, PointerPhase::Up, at});
        Step();
    }

    FrameTime time;
    Scene scene{"Ads", &time};
    NoText text;
    NoSprites sprites;
    EventSystem events{scene};
    Theme theme;
    UIFakeAdsPanel* panel = nullptr;
    int behindClicks = 0;
    // Kept as a member because the connected handler captures this fixture and has to stay
    // connected through the test.
    Connection connection;
};

TEST_F(FakeAdsPanelTest, ItTakesEveryTouchAndOnlyItsRewardButtonGrants) {
    Tap("");
    EXPECT_EQ(behindClicks, 1) << "hidden, it blocks nothing";

    std::vector<bool> results;
    panel->ShowRewarded([&](bool rewarded) { results.push_back(rewarded); });
    Step();
    EXPECT_TRUE(panel->IsShown());
    Tap("");
    EXPECT_EQ(behindClicks, 1) << "shown, it takes the touch";
    Tap("Reward");
    // One tap on the reward button both reports true and hides the panel; no separate close is
    // needed.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(panel->IsShown());

    panel->ShowRewarded([&](bool rewarded) { results.push_back(rewarded); });
    Step();
    Tap("Close");
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    // The hidden node can still be found by path, so this tap lands where the button was, and the
    // result count must stay at 2.
    Tap("Close");
    EXPECT_EQ(results.size(), 2u) << "a closed panel calls nothing";
}

TEST_F(FakeAdsPanelTest, AnInterstitialHasNoRewardButton) {
    int closed = 0;
    panel->ShowInterstitial([&] { ++closed; });
    Step();
    // The reward button is switched off rather than removed: the lookup still has to find the
    // node, or this dereference would fail.
    EXPECT_FALSE(scene.Find("Canvas/FakeAds/Panel/Reward")->IsActiveSelf());
    Tap("Close");
    EXPECT_EQ(closed, 1);
}

TEST_F(FakeAdsPanelTest, AsTheAdvertisingServiceItReportsThroughTheAdsService) {
    FakeAdsSdk sdk;
    testing::RecordingAnalytics analyticsSdk;
    AnalyticsUILocationTracker location;
    // These fakes are declared before the service that is built on them, so they are destroyed
    // after it.
    testing::FakeLevel level;
    testing::FakeStages stages;
    testing::FakeEndless endless;
    VantorAnalyticsEvents analytics{analyticsSdk, location, level, stages, endless};
    VantorAdsService ads(sdk, analytics);
    ads.Initialize();
    EXPECT_FALSE(ads.IsRewardedAdsReady()) << "no panel yet";
    sdk.SetPanel(panel);
    EXPECT_TRUE(ads.IsRewardedAdsReady());

    std::vector<bool> results;
    ads.ShowRewardedAds("reroll", [&](bool rewarded) { results.push_back(rewarded); });
    Step();
    Tap("Reward");
    ads.ShowRewardedAds("reroll", [&](bool rewarded) { results.push_back(rewarded); });
    Step();
    Tap("Close");
    EXPECT_EQ(results, (std::vector<bool>{true, false}));

    int closed = 0;
    ads.ShowInterstitial("menu_interstitial", [&] { ++closed; });
    Step();
    Tap("Close");
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace quorvane
