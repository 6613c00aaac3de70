/*
 * Pins down the hex text that Color reads and writes, and that Lerp holds its parameter between 0
 * and 1.
 */
#include "engine/gfx/color.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(Color, ParsesAndWritesHexTexts) {
    const Color ink = Color::Hex("#2b1d3f");
    EXPECT_FLOAT_EQ(ink.r, 0x2b / 255.0f);
    EXPECT_FLOAT_EQ(ink.b, 0x3f / 255.0f);
    EXPECT_EQ(ink.a, 1.0f);
    EXPECT_EQ(ink.ToHex(), "#2b1d3f");
    EXPECT_EQ(Color::Hex("#FFCB30").ToHex(), "#ffcb30");
    EXPECT_EQ(Color::Hex("#3d9bff80").ToHex(), "#3d9bff80");
    // Red lands in the lowest byte and alpha in the highest: ff, 00, 00, 80 packs to 0x800000ff.
    EXPECT_EQ(Color::Hex("#ff000080").ToRgba8(), 0x800000ffu);
    // Refused: no hash, a digit past f, and five or seven digits.
    for (const char* bad : {"", "2b1d3f", "#2b1d3", "#2b1d3g", "#2b1d3f8"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Color, LerpClampsItsParameter) {
    const Color black{0, 0, 0, 1};
    const Color white = Color::White();
    EXPECT_EQ(Lerp(black, white, 0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(Lerp(black, white, 2.0f), white);
    EXPECT_EQ(Lerp(black, white, -1.0f), black);
}

}  // namespace
}  // namespace quorvane
