/*
 * Drives the review popup with real taps against a real review system, with only the stages and
 * the platform service faked. Opening the popup starts a timed reveal that selects the stars in
 * turn and then brings in the rate button. A tap on a star changes the selection, and the rate or
 * close button ends the popup. The tests then read the outcome from three places: the count of
 * platform requests, the count of close callbacks and the system's own record that the review was
 * shown.
 */
#include "ui/review/ui_app_review_popup.h"

#include "core/fakes/fake_progress.h"
#include "core/review/app_review_service.h"
#include "core/review/app_review_system.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/ui_button_click.h"
#include "ui/ui_fixture.h"

#include <vector>

namespace quorvane::testing {
namespace {

struct CountingReviewService final : IAppReviewService {
    void RequestReview() override { ++requests; }
    int requests = 0;
};

// The index starts at 1, giving x = 140, 300, 460, 620 and 780. The stars are 140 wide, so a gap
// of 20 keeps a tap on one from reaching its neighbour.
glm::vec2 StarAt(int index) {
    return {140.0f + 160.0f * static_cast<float>(index - 1), 1000.0f};
}
constexpr glm::vec2 kRateAt{540, 700};
constexpr glm::vec2 kCloseAt{900, 1500};

class AppReviewPopupTest : public UITest {
  protected:
    AppReviewPopupTest() {
        system.Initialize();
        Node& root = AddRectChild(Canvas(), "UIAppReviewPopup").Stretch().GetNode();
        const auto button = [&](Node& parent, std::string name, glm::vec2 at) -> UIButtonClick& {
            Node& node = AddImage(parent, std::move(name), at, {140, 140}).GetNode();
            return node.AddComponent<UIButtonClick>(node.AddComponent<Button>());
        };
        std::vector<UIStarElement*> stars;
        for (int i = 1; i <= 5; ++i) {
            UIButtonClick& star = button(root, "Star", StarAt(i));
            Image& filled = AddRectChild(star.GetNode(), "Filled").GetNode().AddComponent<Image>();
            Image& empty = AddRectChild(star.GetNode(), "Empty").GetNode().AddComponent<Image>();
            stars.push_back(&star.GetNode().AddComponent<UIStarElement>(star, i, filled, empty));
        }
        UIButtonClick& close = button(root, "Close", kCloseAt);
        rate = &button(root, "Rate", kRateAt);
        // The root is hidden before the popup component joins it, so each test starts with the
        // popup closed.
        root.SetActive(false);
        popup = &root.AddComponent<UIAppReviewPopup>(close, nullptr, stars, *rate, system, service);
        _stars = stars;
    }

    int Filled() const {
        int filled = 0;
        for (const UIStarElement* star : _stars)
            filled += star->IsFilled() ? 1 : 0;
        return filled;
    }
    // Opens the popup with a due request and lets the reveal run to its end.
    void OpenRevealed() {
        stages.Unlock(3);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(system.HasPendingReview());
        popup->OpenPopup([this] { ++closed; });
        // Two seconds outlast the reveal, so a later tap on a star is not overwritten.
        StepSeconds(2);
    }

    FakeStages stages;
    AppReviewConfig config{"review.config", 3};
    CountingReviewService service;
    // Members are built in the order they are declared, so the stages, config and service must
    // stay above the system that is given them.
    AppReviewSystem system{stages, config, service};
    UIAppReviewPopup* popup = nullptr;
    UIButtonClick* rate = nullptr;
    int closed = 0;

  private:
    std::vector<UIStarElement*> _stars;
};

TEST_F(AppReviewPopupTest, StarsLightUpOneByOneThenTheRateButtonGrowsIn) {
    popup->OpenPopup();
    EXPECT_EQ(Filled(), 0);
    EXPECT_FALSE(rate->GetNode().IsActiveSelf());
    // Star n lights at 0.3 + n * 0.15 s; the rate button appears at 1.2 s.
    const std::vector<std::pair<float, int>> timeline{{0.40f, 0}, {0.50f, 1}, {0.65f, 2},
                                                      {0.80f, 3}, {0.95f, 4}, {1.10f, 5}};
    float elapsed = 0;
    for (const auto& [at, filled] : timeline) {
        // The timeline holds times since opening, so only the difference is stepped: from 0.40 to
        // 0.50 that is 0.10 s, which passes the first star's moment at 0.45 s.
        StepSeconds(at - elapsed);
        elapsed = at;
        EXPECT_EQ(Filled(), filled) << "at " << at << " s";
        EXPECT_EQ(popup->SelectedStars(), filled);
        EXPECT_FALSE(rate->GetNode().IsActiveSelf()) << "at " << at << " s";
    }
    // This brings the clock to 1.25 s, just after the rate button appears, when it is still
    // smaller than full size.
    StepSeconds(0.15f);
    EXPECT_TRUE(rate->GetNode().IsActiveSelf());
    EXPECT_LT(rate->GetNode().LocalScale().x, 1.0f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(rate->GetNode().LocalScale().x, 1.0f);
}

TEST_F(AppReviewPopupTest, AStarClickedDuringTheRevealIsOverwrittenByTheNextStep) {
    popup->OpenPopup();
    StepSeconds(0.5f);
    ASSERT_EQ(Filled(), 1);
    Tap(StarAt(4));
    EXPECT_EQ(Filled(), 4);
    // At 0.65 s the second star's step has run and set the selection to 2, replacing the tapped 4.
    StepSeconds(0.15f);
    EXPECT_EQ(Filled(), 2);
}

TEST_F(AppReviewPopupTest, FewerThanFiveStarsCloseWithoutAskingThePlatform) {
    OpenRevealed();
    Tap(StarAt(3));
    EXPECT_EQ(Filled(), 3);
    Tap(kRateAt);
    EXPECT_EQ(service.requests, 0);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(closed, 1);
    // The review counts as shown even though the platform was never asked, so the player is not
    // prompted again.
    EXPECT_TRUE(system.IsReviewShown());
    EXPECT_FALSE(system.HasPendingReview());
}

TEST_F(AppReviewPopupTest, FiveStarsAskThePlatformOnceAndMarkTheReviewShown) {
    OpenRevealed();
    Tap(StarAt(5));
    Tap(kRateAt);
    EXPECT_EQ(service.requests, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(system.IsReviewShown());
    // Another stage unlocked after the review was shown must not make it due again.
    stages.Unlock(4);
    EXPECT_FALSE(system.HasPendingReview());
}

TEST_F(AppReviewPopupTest, TheCloseButtonMarksTheReviewShownAndStopsTheReveal) {
    stages.Unlock(3);
    popup->OpenPopup([this] { ++closed; });
    StepSeconds(0.5f);
    Tap(kCloseAt);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(service.requests, 0);
    EXPECT_TRUE(system.IsReviewShown());
    // The count is kept from just after closing and compared two seconds later, when an unstopped
    // reveal would have lit all the stars.
    const int filled = Filled();
    StepSeconds(2);
    EXPECT_EQ(Filled(), filled);
    EXPECT_FALSE(rate->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
