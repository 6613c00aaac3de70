/*
 * Checks a button that pays for a reward with a skip token or a rewarded video, using hand-set
 * fakes for the ads, the tokens and the analytics. Tests set the amounts and the readiness first,
 * then call Make, which subscribes to the result and injects the fakes. With nothing to pay with,
 * HIDE takes the button away, while DISABLE leaves it visible but refusing.
 */
#include "ui/kit/ui_rewarded_video_button.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/ui_button_click.h"
#include "ui/ui_fixture.h"

#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

struct FakeButtonAds : IRewardedAds {
    bool IsRewardedReady() const override { return ready; }
    Event<>& OnRewardedStatusChanged() override { return changed; }
    // When not ready it answers false at once. When ready it keeps the callback, so the test
    // decides when the video ends by calling answer itself.
    void ShowRewarded(const std::string& placement, const std::vector<ShownReward>&,
                      std::function<void(bool)> onResult) override {
        shown.push_back(placement);
        if (!ready)
            onResult(false);
        else
            answer = std::move(onResult);
    }
    // Setting this raises nothing; a test that changes it after Make has to raise the event too.
    bool ready = false;
    Event<> changed;
    std::vector<std::string> shown;
    std::function<void(bool)> answer;
};

struct FakeSkipIts : ISkipIts {
    int Amount() const override { return amount; }
    Event<>& OnAmountChanged() override { return changed; }
    bool TryConsume() override {
        if (amount <= 0)
            return false;
        --amount;
        // Raised after the decrement, so that listeners read the new amount.
        changed.Raise();
        return true;
    }
    int amount = 0;
    Event<> changed;
};

struct FakeAnalytics : IRewardedAnalytics {
    void TrackMonetisationImpression(const std::string& name) override {
        lines.push_back("impression " + name);
    }
    void TrackMonetisationClick(const std::string& name, const std::string& type) override {
        lines.push_back("click " + name + " " + type);
    }
    void TrackSkipItSpent(const std::string& name, const std::vector<ShownReward>& rewards) override {
        // Records how many rewards there were, not which: one reward gives "economy double_reward
        // 1".
        lines.push_back("economy " + name + " " + std::to_string(rewards.size()));
    }
    std::vector<std::string> lines;
};

class RewardedButtonTest : public UITest {
  protected:
    UIRewardedVideoButton& Make(RewardedUnavailableBehavior behavior) {
        Node& holder = AddRectChild(Canvas(), "DoubleReward").Stretch().GetNode();
        Node& node = AddImage(holder, "Button", center, {300, 120}).GetNode();
        click = &node.AddComponent<UIButtonClick>(node.AddComponent<Button>());
        // The component sits on the holder and not on the button's node, so it stays active when
        // that node is hidden and can show it again once an ad is ready.
        auto& button = holder.AddComponent<UIRewardedVideoButton>(*click, "double_reward", behavior);
        button.SetReward({{"item.coins", "icons/coin", "Coins", 100}});
        results = std::make_shared<std::vector<bool>>();
        // The handler holds its own share of the results list, so it does not depend on the
        // fixture to keep the list alive.
        heard =
            button.OnRewardedVideoCompleted.Connect([r = results](bool success) { r->push_back(success); });
        // Injected last, when the reward and the result handler are already in place.
        button.Inject(ads, analytics, skipIts);
        return button;
    }
    const glm::vec2 center{540, 960};
    FakeButtonAds ads;
    FakeSkipIts skipIts;
    FakeAnalytics analytics;
    UIButtonClick* click = nullptr;
    std::shared_ptr<std::vector<bool>> results;
    Connection heard;
};

TEST_F(RewardedButtonTest, ATokenPaysWithoutAnyVideo) {
    skipIts.amount = 1;
    Make(RewardedUnavailableBehavior::HIDE);
    Tap(center);
    EXPECT_EQ(skipIts.amount, 0);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(*results, std::vector<bool>{true});
    // The order matters as well: the impression, then the click with its means of payment, then
    // the spending.
    EXPECT_EQ(analytics.lines,
              (std::vector<std::string>{"impression double_reward", "click double_reward skip_it",
                                        "economy double_reward 1"}));
    EXPECT_FALSE(click->GetNode().IsActiveSelf());  // nothing left to pay with: hidden
    ads.ready = true;
    ads.changed.Raise();
    EXPECT_TRUE(click->GetNode().IsActiveSelf());
}

TEST_F(RewardedButtonTest, AVideoBlocksASecondRequestUntilItAnswers) {
    ads.ready = true;
    Make(RewardedUnavailableBehavior::HIDE);
    Tap(center);
    // From the request to the answer the button cannot act, which is what keeps the second tap
    // from asking for another video.
    EXPECT_FALSE(click->IsActionable());
    Tap(center);  // refused while waiting
    EXPECT_EQ(ads.shown.size(), 1u);
    ads.answer(true);
    EXPECT_TRUE(click->IsActionable());
    EXPECT_EQ(*results, std::vector<bool>{true});
    EXPECT_EQ(EffectsPlayed("coin"), 1);
}

TEST_F(RewardedButtonTest, WithNothingToPayADisabledButtonStaysVisibleAndRefuses) {
    Make(RewardedUnavailableBehavior::DISABLE);
    EXPECT_TRUE(click->GetNode().IsActiveSelf());
    EXPECT_FALSE(click->IsActionable());
    Tap(center);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_TRUE(results->empty());
}

}  // namespace
}  // namespace quorvane::testing
