/*
 * Opens the rating pass popup over test milestones and checks its rows, its focus and its claim
 * buttons against the state of the pass. The fixture's Open() sets the rating, then builds, sizes
 * and opens the popup, handing it an element factory and a query for the reward overlay. The tests
 * change the pass or the overlay flag afterwards and read the row nodes, reopening the popup where
 * the focus has to be worked out anew.
 */
#include "ui/arena/ui_arena_pass_popup.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "meta/arena/arena_fixture.h"
#include "ui/arena/arena_views.h"
#include "ui/progression_ui_fixture.h"
#include "ui/rewards/ui_reward_presenter.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The rating pass popup over the arena's test tiers and pass (see meta/arena/arena_fixture.h).
class ArenaPassView : public testing::UIProgressionTest {
  protected:
    void Open(int highestRating) {
        ASSERT_TRUE(arenaContent.loaded);
        pass.Initialize();
        arena.SetRating(highestRating);
        popup = &BuildArenaPassPopup(
            Canvas(), theme, pass, arena,
            [this](Node& parent, const Reward& reward) -> RectTransform& {
                return Element(parent, ToShownReward(reward));
            },
            [this] { return overlayShown; });
        // The fixed frame size gives the viewport a known height before the popup opens and works
        // out its scroll offset.
        popup->GetNode().Find("Frame")->GetComponent<RectTransform>()->SetSizeDelta({1000, 900});
        popup->OpenPopup();
        UITest::Step();
    }
    // at() throws on a missing row instead of reading past the end.
    Node& Row(std::size_t index) const { return popup->Rows().at(index)->GetNode(); }

    test::ArenaContent arenaContent;
    const ArenaConfig& config = arenaContent.Config();
    ArenaSystem arena{config};
    ArenaPassSystem pass{arena, config, rewards};
    UIArenaPassPopup* popup = nullptr;
    bool overlayShown = false;
};

TEST_F(ArenaPassView, RowsForFreeRewardsOnlyOpeningOnTheFirstToClaim) {
    Open(1250);
    // Low, 1100, Mid and 1200 have free rewards; 1400 and High have none, and no row.
    ASSERT_EQ(popup->Rows().size(), 4u);
    // The first row stands for a tier and carries the tier part; the second is the plain 1100 step
    // and has none.
    EXPECT_NE(Row(0).Find("Tier"), nullptr);
    EXPECT_EQ(Row(1).Find("Tier"), nullptr);
    // Claiming the first two milestones leaves the third, at index 2, as the first one to claim
    // when the popup is opened again.
    pass.ClaimFreeReward(*pass.Milestones()[0]);
    pass.ClaimFreeReward(*pass.Milestones()[1]);
    presenter.CloseOverlay();
    EXPECT_TRUE(Row(0).Find("FreeSlot/ClaimedMark")->IsActiveSelf());
    EXPECT_FALSE(Row(0).Find("FreeSlot/ClaimButton")->IsActiveSelf());

    popup->ClosePopup();
    popup->OpenPopup();
    UITest::Step();
    EXPECT_EQ(popup->FocusedRow(), popup->Rows()[2]);
    const float viewport =
        popup->GetNode().Find("Frame/Body/Viewport")->GetComponent<RectTransform>()->Size().y;
    ASSERT_GT(viewport, 0);
    const float rows = 4 * UIArenaPassPopup::ROW_HEIGHT;
    // The focused row is centred: the middle of row 2 is 2.5 row heights down, less half the
    // viewport. The clamp stops the list at both ends and needs the four rows to be at least as
    // tall as the viewport.
    EXPECT_FLOAT_EQ(popup->ScrollOffset(),
                    std::clamp(2.5f * UIArenaPassPopup::ROW_HEIGHT - viewport / 2, 0.0f, rows - viewport));
}

TEST_F(ArenaPassView, AClaimTapIsIgnoredWhileTheRewardOverlayShows) {
    Open(1000);
    EXPECT_TRUE(Row(0).Find("FreeSlot/ClaimButton")->IsActiveSelf());
    EXPECT_TRUE(Row(1).Find("FreeSlot/LockedMark")->IsActiveSelf());
    // The popup asks for this flag through its callback, so flipping it here takes effect without
    // rebuilding anything.
    overlayShown = true;
    TapNode(*Row(0).Find("FreeSlot/ClaimButton"));
    EXPECT_EQ(pass.Milestones()[0]->FreeState, StageChestState::UNLOCKED);
    overlayShown = false;
    TapNode(*Row(0).Find("FreeSlot/ClaimButton"));
    EXPECT_EQ(pass.Milestones()[0]->FreeState, StageChestState::CLAIMED);
    presenter.CloseOverlay();
    EXPECT_EQ(Held("item.coins"), 100);
}

}  // namespace
}  // namespace quorvane
