// The special reward overlay as the project builds it: every count of rewards it shows has its own
// places, each reward under its name, none over another, the title or the claim button.

#include "ui/project/project_overlays.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/progression_ui_fixture.h"
#include "ui/project/reward_element_templates.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/ui_reward_overlay.h"
#include "ui/rewards/ui_rewards_factory.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// Two opposite corners of the local rectangle are carried into canvas space, so elements under
// different parents can be compared. This gives the true bounds only while an element is neither
// rotated nor mirrored.
Rect CanvasRect(const RectTransform& rect) {
    return {rect.LocalToCanvas(rect.LocalRect().min), rect.LocalToCanvas(rect.LocalRect().max)};
}

// The comparisons are strict: a box that ends at x = 100 and one that starts there touch but do
// not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(UITest, TheSpecialOverlayGivesEachCountOfRewardsUpToSixItsOwnPlacesUnderTheirNames) {
    const Theme theme = LoadTheme(QUORVANE_TEST_CONTENT);
    const NoCards cards;
    const UIRewardsFactory factory{RewardElementTemplates(theme), cards};
    Node& root = scene.CreateNode("UIProjectHolder");
    // The lambda captures the factory by reference, so it may only be called while this test body
    // runs.
    const ProjectOverlays overlays =
        BuildProjectOverlays(root, {theme, [&factory]() -> const UIRewardsFactory& { return factory; }});
    Node& special = overlays.rewardOverlaySpecial.GetNode();

    // One overlay serves all eight rounds, so each round also has to replace what the one before
    // it showed. Counts 7 and 8 still expect six elements.
    for (int count = 1; count <= 8; ++count) {
        SCOPED_TRACE(count);
        std::vector<ShownReward> rewards;
        for (int i = 0; i < count; ++i)
            rewards.push_back({"item." + std::to_string(i), "icons/gem", "Reward " + std::to_string(i), 1});
        overlays.rewardOverlaySpecial.ShowRewards(rewards);
        StepSeconds(6);  // the last of six has grown in by 4.65 s
        RebuildLayout(root);

        std::vector<Rect> shown;
        for (int i = 0; i < std::min(count, 6); ++i) {
            // The first digit is the layout, one less than its number of places, and the second is
            // the place in it: 3 rewards look up Place20 to Place22, 8 rewards Place50 to Place55.
            Node* place = special.Find("Place" + std::to_string(std::min(count, 6) - 1) + std::to_string(i));
            ASSERT_NE(place, nullptr);
            Node* element = place->Find("UISpecialRewardElement");
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->Find("Name")->GetComponent<Text>()->GetText(), "Reward " + std::to_string(i));
            // Full size is checked first, since an element still growing would be compared at less
            // than its final extent.
            EXPECT_FLOAT_EQ(element->LocalScale().x, 1);
            shown.push_back(CanvasRect(*element->GetComponent<RectTransform>()));
        }
        const Rect title = CanvasRect(*special.Find("Congratulations")->GetComponent<RectTransform>());
        const Rect claim = CanvasRect(*special.Find("ClaimButton")->GetComponent<RectTransform>());
        for (std::size_t a = 0; a < shown.size(); ++a) {
            EXPECT_GE(shown[a].min.x, 0);
            EXPECT_LE(shown[a].max.x, 1080);
            EXPECT_FALSE(Overlap(shown[a], title));
            EXPECT_FALSE(Overlap(shown[a], claim));
            // Starting at a + 1 compares each pair once: six elements make 15 pairs.
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(Overlap(shown[a], shown[b])) << a << " and " << b;
        }
    }
}

}  // namespace
}  // namespace quorvane::testing
