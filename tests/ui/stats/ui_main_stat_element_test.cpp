/*
 * Checks that a stat's text counts up to a recalculated value and that the total power changes
 * with it, but only while their row is active. Both read one stat sheet, whose talents the test
 * changes before asking for a recalculation.
 */
#include "ui/stats/ui_main_stat_element.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/stats/player_stat_modifiers.h"
#include "meta/stats/stat_sheet_fixture.h"
#include "ui/ui_fixture.h"

namespace quorvane::testing {
namespace {

// The stat sheet's test world, held as a member rather than run as a test of its own.
struct Sheet : test::StatSheetTest {
    using StatSheetTest::Make;
    using StatSheetTest::playerStats;
    using StatSheetTest::sheet;
    using StatSheetTest::talents;
    // The framework's base class leaves this pure virtual, so the struct could not be a member
    // without it. It is never run as a test.
    void TestBody() override {}
};

class UIMainStatElementTest : public UITest {
  protected:
    UIMainStatElementTest() {
        row = &AddRectChild(Canvas(), "Row").GetNode();
        row->SetActive(false);
        Image& icon = row->AddComponent<Image>();
        value = &AddRectChild(*row, "Value").GetNode().AddComponent<Text>();
        Text& title = AddRectChild(*row, "Title").GetNode().AddComponent<Text>();
        power = &AddRectChild(*row, "Power").GetNode().AddComponent<Text>();
        element = &row->AddComponent<UIMainStatElement>(
            UIMainStatElement::Parts{PlayerStatType::HEALTH_POINT, icon, title, *value}, world.sheet, infos);
        row->AddComponent<UIPlayerTotalPower>(*power, world.playerStats);
        // Done while the row is still hidden, so its first showing finds computed stats.
        world.sheet.RecalculatePlayerStats();
    }
    // The sheet is destroyed before the base fixture's canvas, so the row is hidden while the
    // sheet still exists.
    ~UIMainStatElementTest() override { Canvas().SetActive(false); }

    Sheet world;
    PlayerStatInfoCollection infos;
    Node* row = nullptr;
    Text *value = nullptr, *power = nullptr;
    UIMainStatElement* element = nullptr;
};

TEST_F(UIMainStatElementTest, TheCastleStatCountsToEachRecalculationAndThePowerFollowsWhileShown) {
    row->SetActive(true);
    EXPECT_EQ(value->GetText(), "1000");
    const std::string before = power->GetText();
    // Adds 200 to the base of 1000. The text must lie strictly between 1000 and 1200 after 0.1
    // seconds and have arrived after 0.4.
    world.talents.modifiers = {world.Make<PlayerAddStatModifier>(PlayerStatType::HEALTH_POINT, 200.0f)};
    world.sheet.RecalculatePlayerStats();
    StepSeconds(0.1f);
    const int midway = std::stoi(value->GetText());
    EXPECT_GT(midway, 1000);
    EXPECT_LT(midway, 1200);
    StepSeconds(0.3f);
    EXPECT_EQ(value->GetText(), "1200");
    EXPECT_FLOAT_EQ(element->CurrentValue(), 1200);
    EXPECT_NE(power->GetText(), before);

    // Hidden, neither follows; shown again, both read the sheet afresh.
    row->SetActive(false);
    world.talents.modifiers = {};
    world.sheet.RecalculatePlayerStats();
    EXPECT_EQ(value->GetText(), "1200");
    row->SetActive(true);
    // No time is stepped after showing the row, so the value must be set at once and not counted
    // down from 1200.
    EXPECT_EQ(value->GetText(), "1000");
    EXPECT_EQ(power->GetText(), before);
}

}  // namespace
}  // namespace quorvane::testing
