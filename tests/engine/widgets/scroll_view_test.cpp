/*
 * Checks scrolling by simulated fingers: clipping and hit testing at the viewport's edge, the
 * glide after a flick, the spring at the ends and stopping by a press. The fixture hangs ten
 * buttons on a content node and records which were clicked, so a drag that wrongly counts as a
 * click is noticed. The content's anchored y is the scroll offset, 0 at the top and 2000 - 600 =
 * 1400 at the bottom.
 */
#include "engine/widgets/scroll_view.h"
#include "engine/gfx/draw_list.h"
#include "engine/widgets/button.h"
#include "engine/widgets/draw_canvases.h"
#include "engine/widgets/image.h"
#include "widget_fixture.h"

namespace quorvane::testing {
namespace {

// A 600x600 viewport centred at (540, 960) onto a column of ten 200-high buttons, 2000 in all.
class ScrollViewTest : public WidgetTest {
  protected:
    ScrollViewTest() {
        RectTransform& view = AddImage(Root(), "Scroll", {540, 960}, {600, 600});
        scroll = &view.GetNode().AddComponent<ScrollView>();
        content = &AddRectChild(view.GetNode(), "Content");
        // The content is fixed to the viewport's top edge and pivots there, so moving it up makes
        // its y grow from 0.
        content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 2000});
        for (int i = 0; i < 10; ++i) {
            RectTransform& item =
                AddImage(content->GetNode(), "Item" + std::to_string(i), {0, 0}, {600, 200});
            item.SetAnchors({0.5f, 1}, {0.5f, 1}).SetAnchoredPosition({0, -100.0f - 200 * i});
            auto& button = item.GetNode().AddComponent<Button>();
            // The callbacks write to this fixture. The scene with the buttons belongs to the base
            // class and is destroyed after these members.
            connections += button.onClick.Connect([this, i] { clicked.push_back(i); });
        }
        scroll->SetContent(content);
        canvas->RebuildLayout();
    }

    // Drags from `from` by `by` canvas units over `frames` frames.
    void Drag(glm::vec2 from, glm::vec2 by, int frames) {
        // A frame passes after the press and after each move, so the speed is spread over real
        // frame times. The release comes without another frame, which lets a test read offset and
        // velocity as the finger lifts.
        Press(from);
        Step();
        for (int f = 1; f <= frames; ++f) {
            Move(from + by * (static_cast<float>(f) / frames));
            Step();
        }
        Release(from + by);
    }

    float Offset() const { return content->AnchoredPosition().y; }

    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> clicked;
    Connections connections;
};

TEST_F(ScrollViewTest, ContentOutsideTheViewportCannotBeHitOrSeen) {
    // Item 3 lies at 600..800 below the top of the content, under the viewport's bottom edge at 660.
    const glm::vec2 belowView{540, 960 - 300 - 60};
    // This point is inside item 3, at canvas y 460 to 660, but outside the viewport, so the item
    // must not receive the tap.
    Tap(belowView);
    EXPECT_TRUE(clicked.empty());
    Tap({540, 960 + 300 - 100});
    EXPECT_EQ(clicked, std::vector<int>{0});

    DrawList list;
    DrawCanvases(scene, list, {540, 960});
    ASSERT_FALSE(list.Batches().empty());
    const DrawBatch& items = list.Batches().back();
    ASSERT_TRUE(items.clip.has_value());
    EXPECT_EQ(items.clip->min, glm::vec2(240, 660));
    EXPECT_EQ(items.clip->max, glm::vec2(840, 1260));
    // Items wholly outside are still in the list; the clip rectangle hides them, not a smaller
    // number of quads.
    EXPECT_EQ(list.QuadCount(), 1u + 10) << "the viewport, then every item";
}

TEST_F(ScrollViewTest, AGraphicThatIsNotMaskableDrawsPastTheViewport) {
    content->GetNode().Child(9).GetComponent<Image>()->SetMaskable(false);
    DrawList list;
    DrawCanvases(scene, list, {540, 960});
    ASSERT_FALSE(list.Batches().empty());
    // A batch has one clip state, so the unmasked item cannot share a batch with the nine before
    // it.
    const DrawBatch& last = list.Batches().back();
    EXPECT_FALSE(last.clip.has_value()) << "the last item, drawn whole";
    EXPECT_EQ(list.QuadCount(), 1u + 10);
    ASSERT_GE(list.Batches().size(), 2u);
    EXPECT_TRUE(list.Batches()[list.Batches().size() - 2].clip.has_value()) << "the others stay clipped";
}

TEST_F(ScrollViewTest, AFlickGlidesSlowsAndStops) {
    Drag({540, 800}, {0, 300}, 6);  // upwards, 50 units a frame: 3000 a second
    // The finger moves 300, but the first 50 are used up by recognising the drag. The press landed
    // on item 2, which must not count as clicked.
    EXPECT_NEAR(Offset(), 250, 1e-3f) << "the content follows from where the drag began";
    EXPECT_GT(scroll->Velocity().y, 1500);
    EXPECT_TRUE(clicked.empty()) << "a drag is no click";

    float previous = Offset();
    Step(30);
    EXPECT_GT(Offset(), previous + 100) << "it glides on";
    // The limit of 600 frames, ten seconds, makes a glide that never ends fail the test instead of
    // hanging it. The velocity has to reach exactly zero, not just a small value.
    for (int frame = 0; frame < 600 && scroll->Velocity() != glm::vec2(0.0f); ++frame) {
        previous = Offset();
        Step();
        EXPECT_GE(Offset(), previous - 1e-3f);
        EXPECT_LE(Offset(), 1400 + 600) << "never past the stretch";
    }
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
    EXPECT_GE(Offset(), 250);
    EXPECT_LE(Offset(), 1400) << "settled inside the ends";
    const float settled = Offset();
    Step(10);
    EXPECT_EQ(Offset(), settled);
}

TEST_F(ScrollViewTest, PulledPastAnEndItResistsAndSpringsBack) {
    Drag({540, 1100}, {0, -400}, 4);  // downwards, past the top
    // Dragging down from the top pulls the content below its resting place, which is a negative
    // offset.
    EXPECT_LT(Offset(), 0);
    EXPECT_GT(Offset(), -400) << "the stretch gives less than the pull";
    Step(60);
    EXPECT_NEAR(Offset(), 0, 1e-3f);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));

    // Normalized y runs upwards, so 0 is the end of the content, at offset 1400.
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(Offset(), 1400, 1e-3f) << "the bottom";
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-5f);
}

TEST_F(ScrollViewTest, PressingStopsTheGlide) {
    Drag({540, 800}, {0, 300}, 6);
    Step(5);
    ASSERT_NE(scroll->Velocity(), glm::vec2(0.0f));
    Press({540, 960});
    // The press itself stops the glide, before any frame has passed, and the content then stays
    // still under the resting finger.
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
    const float held = Offset();
    Step(10);
    EXPECT_EQ(Offset(), held);
    Release({540, 960});
}

}  // namespace
}  // namespace quorvane::testing
