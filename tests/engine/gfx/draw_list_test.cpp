/*
 * Checks what a draw list records, without drawing it: a visible quad becomes four vertices and
 * six indices, and neighbouring quads share a batch while texture, clip and pass stay the same.
 * Clips form a stack, and the batch keeps the intersection in force when its quads were added.
 * Quads that could not be seen leave no trace.
 */
#include "engine/gfx/draw_list.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Adds a unit square from its bottom-left corner, counter-clockwise with y up, so vertex 1 is
// bottom right and vertex 2 top right.
void Square(DrawList& list, TextureId texture, glm::vec2 at, Color color = Color::White(),
            const Effects& fx = {}) {
    const glm::vec2 corners[4] = {at, at + glm::vec2(1, 0), at + glm::vec2(1, 1), at + glm::vec2(0, 1)};
    list.AddQuad(texture, corners, {0, 0}, {1, 1}, color, fx);
}

TEST(DrawList, MergesRunsOfOneTextureClipAndPass) {
    DrawList list;
    list.BeginPass({});
    Square(list, 1, {0, 0});
    Square(list, 1, {1, 0});
    Square(list, 2, {2, 0});
    Square(list, 1, {3, 0});  // a texture change in between splits the run: order is what is drawn
    list.PushClip({{0, 0}, {10, 10}});
    Square(list, 1, {4, 0});
    list.PopClip();
    Square(list, 1, {5, 0});
    list.BeginPass({});
    Square(list, 1, {6, 0});

    ASSERT_EQ(list.Batches().size(), 6u);
    // Seven quads of 6 indices each: only the first two merge, and the index ranges follow one
    // another without gaps.
    const std::vector<std::uint32_t> counts = {12, 6, 6, 6, 6, 6};
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(list.Batches()[i].indexCount, counts[i]) << i;
        EXPECT_EQ(list.Batches()[i].firstIndex, first) << i;
        first += counts[i];
    }
    EXPECT_TRUE(list.Batches()[3].clip.has_value());
    EXPECT_FALSE(list.Batches()[4].clip.has_value());
    EXPECT_EQ(list.Batches()[5].pass, 1u);
    EXPECT_EQ(list.QuadCount(), 7u);
}

TEST(DrawList, NestedClipsIntersectAndAnEmptyOneDrawsNothing) {
    DrawList list;
    list.PushClip({{0, 0}, {10, 10}});
    list.PushClip({{5, -5}, {20, 8}});
    Square(list, 1, {6, 6});
    ASSERT_EQ(list.Batches().size(), 1u);
    // On each axis the larger minimum and the smaller maximum win: x from 5 to 10, y from 0 to 8.
    EXPECT_EQ(*list.Batches()[0].clip, (ClipRect{{5, 0}, {10, 8}}));

    list.PushClip({{30, 30}, {40, 40}});  // disjoint from the one in force
    Square(list, 1, {6, 6});
    EXPECT_EQ(list.QuadCount(), 1u);
    list.PopClip();
    list.PopClip();
    Square(list, 1, {6, 6});
    EXPECT_EQ(*list.Batches().back().clip, (ClipRect{{0, 0}, {10, 10}}));
}

TEST(DrawList, QuadCarriesColourEffectsAndCornersInOrder) {
    DrawList list;
    Effects fx;
    fx.flash = 0.5f;
    fx.saturation = 0.25f;
    fx.dissolve = 0.3f;
    fx.dissolveCenter = {0.25f, 0.75f};
    Square(list, 3, {2, 3}, Color{1, 0, 0, 1}, fx);
    ASSERT_EQ(list.Vertices().size(), 4u);
    const Vertex& topRight = list.Vertices()[2];
    EXPECT_EQ(topRight.position, glm::vec2(3, 4));
    EXPECT_EQ(topRight.uv, glm::vec2(1, 1));
    // Packed with red in the lowest byte and alpha in the highest.
    EXPECT_EQ(topRight.color, 0xff0000ffu);
    EXPECT_EQ(topRight.effects, glm::vec4(0.5f, 0.25f, 0, 0.3f));
    // From the dissolve centre, with the farthest corner (bottom-right) at 1.
    EXPECT_NEAR(glm::length(list.Vertices()[1].local), 1, 1e-6);
    // The centre is at (0.25, 0.75), so this corner lies 0.75 to the right and 0.25 above, a ratio
    // of 3.
    EXPECT_NEAR(topRight.local.x / topRight.local.y, 3, 1e-5);
    EXPECT_EQ(list.Indices(), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
}

TEST(DrawList, InvisibleQuadsAreSkipped) {
    DrawList list;
    Square(list, 1, {0, 0}, Color::Clear());
    Effects gone;
    gone.dissolve = 1;
    Square(list, 1, {0, 0}, Color::White(), gone);
    EXPECT_EQ(list.QuadCount(), 0u);
    EXPECT_TRUE(list.Batches().empty());
}

}  // namespace
}  // namespace quorvane
