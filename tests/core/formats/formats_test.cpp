/*
 * Pins the exact text and numbers that the formatting helpers give, mostly at the edges where a
 * unit, a rounding rule or a clamp takes over. The helpers are called directly with no setup, so
 * each test stands alone.
 */
#include "core/formats/camel_case.h"
#include "core/formats/fake_player_name_generator.h"
#include "core/formats/number_format.h"
#include "core/formats/text_colors.h"
#include "core/formats/time_format.h"

#include "engine/base/date_time.h"
#include "engine/gfx/color.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane {
namespace {

TEST(NumberFormatTest, CompactAmounts) {
    const std::pair<int, const char*> cases[] = {
        {9999, "9999"},      {10000, "10K"},    {12345, "12.3K"},    {1500000, "1500K"},
        {9999999, "10000K"}, {10000000, "10M"}, {12500000, "12.5M"}, {-20000, "-20000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatCompact(value), text) << value;
}

TEST(NumberFormatTest, HealthPointsAndStats) {
    // From 1 upwards the fraction is cut off, not rounded; below 1 a single decimal is kept, and
    // 0.04 rounds down to a bare 0.
    EXPECT_EQ(FormatHealthPoints(12.9f), "12");
    EXPECT_EQ(FormatHealthPoints(0), "0");
    EXPECT_EQ(FormatHealthPoints(1), "1");
    EXPECT_EQ(FormatHealthPoints(0.46f), "0.5");
    EXPECT_EQ(FormatHealthPoints(0.04f), "0");

    // The values 0.25, 0.75 and 2.25 are exact in binary, so they are true ties and go to the even
    // digit: 0.2, 0.8 and 2.2. A trailing zero is dropped, so 1.96 reads 2.
    const std::pair<float, const char*> stats[] = {
        {0.25f, "0.2"}, {0.75f, "0.8"}, {12, "12"}, {2.25f, "2.2"}, {1.96f, "2"}, {3, "3"}, {-1.5f, "-1.5"},
    };
    for (const auto& [value, text] : stats)
        EXPECT_EQ(FormatStat(value), text) << value;
}

// Smaller units are dropped without rounding: 3 hours, 7 minutes and 59 seconds stay at 3h 7m.
// Only seconds are padded to two digits, and a negative span reads as zero.
TEST(TimeFormatTest, TwoLargestUnits) {
    EXPECT_EQ(ToCooldownString(TimeSpan(2, 5, 0, 0)), "2d 5h");
    EXPECT_EQ(ToCooldownString(TimeSpan(1, 0, 0, 0)), "1d 0h");
    EXPECT_EQ(ToCooldownString(TimeSpan(3, 7, 59)), "3h 7m");
    EXPECT_EQ(ToCooldownString(TimeSpan(0, 4, 5)), "4m 05s");
    EXPECT_EQ(ToCooldownString(TimeSpan(0, 1, 1)), "1m 01s");
    EXPECT_EQ(ToCooldownString(TimeSpan(0, 0, 59)), "59s");
    EXPECT_EQ(ToCooldownString(TimeSpan()), "00s");
    EXPECT_EQ(ToCooldownString(TimeSpan(0, 0, -5)), "00s");
}

TEST(TextColorsTest, Tags) {
    EXPECT_EQ(ToRedColor("5"), "<color=#EA0003>5</color>");
    EXPECT_EQ(ToMagentaColor("x"), "<color=#FF00FF>x</color>");
    // The alpha digits are kept and the hex is written in capitals.
    EXPECT_EQ(ToColor("hi", Color::Hex("#4da6ff80")), "<color=#4DA6FF80>hi</color>");
}

TEST(CamelCaseTest, SplitsInsideWordsOnly) {
    EXPECT_EQ(SeparateCamelCase("AddStatModifier"), "Add Stat Modifier");
    // The existing space before H is not doubled, but P still gets its own.
    EXPECT_EQ(SeparateCamelCase("Stat HP"), "Stat H P");
    EXPECT_EQ(SeparateCamelCase("HPBar"), "H P Bar");
    EXPECT_EQ(SeparateCamelCase("Level2Boss"), "Level2 Boss");
    EXPECT_EQ(SeparateCamelCase(""), "");
}

TEST(CameraSizeTest, NarrowScreensSeeMore) {
    EXPECT_FLOAT_EQ(CameraSizeForAspect(0.40f), 13);
    EXPECT_FLOAT_EQ(CameraSizeForAspect(0.4865f), 13);
    EXPECT_FLOAT_EQ(CameraSizeForAspect(9.0f / 16.0f), 12);
    EXPECT_FLOAT_EQ(CameraSizeForAspect(0.75f), 12);
    // Between the two limits the size slides: the middle aspect, 0.5245, gives 12.5, halfway from
    // 13 to 12.
    EXPECT_NEAR(CameraSizeForAspect((0.4865f + 0.5625f) / 2), 12.5f, 1e-5f);
}

TEST(FakePlayerNameTest, NamesDependOnTheSeedAlone) {
    std::set<std::string> names;
    for (int seed = 0; seed < 400; ++seed) {
        const std::string name = FakePlayerNameGenerator::Generate(seed);
        // Generating twice from one seed shows that no state carries over between calls.
        EXPECT_EQ(FakePlayerNameGenerator::Generate(seed), name);
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 16u) << name;
        names.insert(name);
    }
    // Seven styles over hundreds of words: nearly every seed names someone new.
    EXPECT_GT(names.size(), 350u);
}

}  // namespace
}  // namespace quorvane
