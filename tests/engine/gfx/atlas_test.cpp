/*
 * Checks how pictures find a place in a texture and how SVG text is read, without a GPU or files.
 * A packer hands out slots on square pages, an atlas copies pixels into such slots and gives their
 * uv range, and Flush passes changed rows to a texture host, which here only counts and records.
 * The SVG cases work on literal strings.
 */
#include "engine/gfx/atlas.h"
#include "engine/gfx/svg_source.h"
#include "engine/gfx/texture_host.h"

#include <gtest/gtest.h>

#include <tuple>

namespace quorvane {
namespace {

bool Overlap(const ShelfPacker::Slot& a, glm::ivec2 sa, const ShelfPacker::Slot& b, glm::ivec2 sb) {
    return a.page == b.page && a.x < b.x + sb.x && b.x < a.x + sa.x && a.y < b.y + sb.y && b.y < a.y + sa.y;
}

TEST(ShelfPacker, PlacesWithoutOverlapAndOpensPagesWhenFull) {
    ShelfPacker packer(256, 2);
    std::vector<std::pair<ShelfPacker::Slot, glm::ivec2>> placed;
    // Mixed heights, as unit parts, icons and glyphs come.
    for (int i = 0; i < 60; ++i) {
        // Widths run from 20 to 79 and heights from 16 to 85. Their total area is well over 256 x
        // 256, so one page cannot hold all 60.
        const glm::ivec2 size{20 + (i * 37) % 60, 16 + (i * 53) % 70};
        const auto slot = packer.Place(size.x, size.y);
        ASSERT_TRUE(slot);
        EXPECT_GE(slot->x, 2);
        EXPECT_GE(slot->y, 2);
        EXPECT_LE(slot->x + size.x, 254);
        EXPECT_LE(slot->y + size.y, 254);
        // Both sizes grow by the padding, so slots with less than 2 pixels between them count as
        // overlapping.
        for (const auto& [other, otherSize] : placed)
            EXPECT_FALSE(Overlap(*slot, size + 2, other, otherSize + 2)) << i;
        placed.emplace_back(*slot, size);
    }
    EXPECT_GT(packer.PageCount(), 1);
    EXPECT_FALSE(packer.Place(253, 10));  // wider than a page with its padding
    EXPECT_TRUE(packer.Place(252, 10));
}

TEST(Atlas, CopiesPixelsWithAnEdgeAndGivesUvsFromTheBottomLeft) {
    HeadlessTextures ids;
    struct Keeping : TextureHost {
        TextureId CreateTexture(const Bitmap&, bool) override { return ++created; }
        void UpdateTexture(TextureId, int, int y, const Bitmap& image) override {
            rows.emplace_back(y, image.height);
        }
        TextureId created = 0;
        std::vector<std::pair<int, int>> rows;
    } host;
    Atlas atlas(host, 64);
    Bitmap picture(3, 2);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<std::uint8_t>(i + 1);
    const auto region = atlas.Add(picture);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->texture, 1u);
    EXPECT_FLOAT_EQ(region->uvMin.x, region->x / 64.0f);
    EXPECT_FLOAT_EQ(region->uvMin.y, (region->y + 2) / 64.0f);  // the picture's bottom row
    EXPECT_FLOAT_EQ(region->uvMax.y, region->y / 64.0f);
    const Bitmap& page = atlas.PageImage(0);
    EXPECT_EQ(page.Row(region->y)[region->x * 4], 1);
    EXPECT_EQ(page.Row(region->y - 1)[(region->x - 1) * 4], 1);  // the corner repeated outwards
    // One past the last column and row lies the repeated bottom-right pixel, whose first byte is 1
    // * 12 + 2 * 4 + 1 = 21.
    EXPECT_EQ(page.Row(region->y + 2)[(region->x + 3) * 4], picture.Row(1)[2 * 4]);
    atlas.Flush();
    ASSERT_EQ(host.rows.size(), 1u);
    // The 2 picture rows and one repeated row above and below make 4.
    EXPECT_EQ(host.rows[0], std::make_pair(region->y - 1, 4));
    atlas.Flush();
    EXPECT_EQ(host.rows.size(), 1u);  // nothing new, nothing sent

    Atlas headless(ids, 64);
    EXPECT_TRUE(headless.Reserve(10, 10));
    EXPECT_FALSE(headless.Add(Bitmap(80, 8)));
}

TEST(SvgSource, ViewBoxGivesSizeAndPivot) {
    // The pivot is where the SVG origin lies, as a fraction from the bottom left: -208 + 224
    // leaves 16 units below the origin, hence 16 / 224. A box that starts at 0, 0 gets its centre
    // instead.
    const std::tuple<const char*, glm::vec2, glm::vec2> cases[] = {
        {R"(<svg viewBox="-112 -208 224 224">)", {224, 224}, {0.5f, 16.0f / 224}},  // unit part: the feet
        {R"(<svg viewBox="-224 -304 448 320">)", {448, 320}, {0.5f, 16.0f / 320}},  // castle: its base
        {R"(<svg viewBox="0 0 128 128">)", {128, 128}, {0.5f, 0.5f}},               // icon: the centre
        {R"(<svg viewBox="0,0,240,320">)", {240, 320}, {0.5f, 0.5f}},
    };
    for (const auto& [svg, size, pivot] : cases) {
        const auto box = ParseViewBox(svg);
        ASSERT_TRUE(box) << svg;
        EXPECT_EQ(box->size, size) << svg;
        EXPECT_NEAR(box->Pivot().x, pivot.x, 1e-6) << svg;
        EXPECT_NEAR(box->Pivot().y, pivot.y, 1e-6) << svg;
    }
    EXPECT_FALSE(ParseViewBox(R"(<svg width="4">)"));
    EXPECT_FALSE(ParseViewBox(R"(<svg viewBox="0 0 0 10">)"));
}

TEST(SvgSource, ColourSwapsApplyToTheOriginalColoursAtOnce) {
    const auto swaps = ParseColorSwaps("3D9BFF=f0484f&f0484f=3d9bff");
    ASSERT_TRUE(swaps);
    // Replacing one colour after the other would make both the same; here they trade places. Case
    // does not matter, and the eight-digit colour stays as it is.
    EXPECT_EQ(ApplyColorSwaps(R"(fill="#3d9bff" stroke="#F0484F" x="#3d9bff80")", *swaps),
              R"(fill="#f0484f" stroke="#3d9bff" x="#3d9bff80")");
    EXPECT_FALSE(ParseColorSwaps("3d9bff"));
    EXPECT_FALSE(ParseColorSwaps("3d9bff=red"));
}

}  // namespace
}  // namespace quorvane
