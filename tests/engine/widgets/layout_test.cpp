/*
 * Checks where rectangles end up after a layout pass: plain anchoring first, then rows, columns,
 * grids and a panel that takes its height from wrapped texts. The tests set up a parent and
 * children, call RebuildLayout on the canvas and compare bounds in canvas units with y upwards. A
 * change to a component or size is followed by another RebuildLayout before the bounds are read.
 */
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"
#include "widget_fixture.h"

namespace quorvane::testing {
namespace {

// Compares the bounding box in canvas units, with a small tolerance because rotation and scale
// leave rounding errors. The node's name goes into the message, since one test checks several
// rectangles.
void ExpectRect(const RectTransform& rect, glm::vec2 min, glm::vec2 max) {
    const Rect bounds = rect.CanvasBounds();
    EXPECT_NEAR(bounds.min.x, min.x, 1e-3f) << rect.GetNode().Name();
    EXPECT_NEAR(bounds.min.y, min.y, 1e-3f) << rect.GetNode().Name();
    EXPECT_NEAR(bounds.max.x, max.x, 1e-3f) << rect.GetNode().Name();
    EXPECT_NEAR(bounds.max.y, max.y, 1e-3f) << rect.GetNode().Name();
}

TEST_F(WidgetTest, RectanglesFollowAnchorsPivotScaleAndRotation) {
    RectTransform& panel = Add(Root(), "Panel", {540, 960}, {800, 600});
    RectTransform& bar = AddRectChild(panel.GetNode(), "Bar");
    // The panel spans (140, 660) to (940, 1260). Anchored to both top corners, the bar is 800 - 40
    // = 760 wide, and its top edge, the pivot, hangs 10 below 1260.
    bar.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-40, 100}).SetAnchoredPosition({0, -10});
    RectTransform& inset = AddRectChild(panel.GetNode(), "Inset");
    // The margins are left, bottom, right and top, as the expected 150, 680, 910 and 1220 show.
    inset.Stretch(10, 20, 30, 40);
    RectTransform& badge = AddRectChild(panel.GetNode(), "Badge");
    // Place puts the pivot at the anchor too, so the badge's top-right corner sits in the panel's
    // top-right corner.
    badge.Place({1, 1}, {0, 0}, {60, 60});
    canvas->RebuildLayout();
    ExpectRect(bar, {160, 1150}, {920, 1250});
    ExpectRect(inset, {150, 680}, {910, 1220});
    ExpectRect(badge, {880, 1200}, {940, 1260});

    // Scaling works about the pivot, so the badge grows to 120 by 120 while its corner stays put.
    badge.SetScale({2, 2});
    panel.SetRotation(90);
    canvas->RebuildLayout();
    // Turned a quarter counter-clockwise about the panel's centre, the top-right corner goes to the top-left.
    ExpectRect(badge, {540 - 300, 960 + 400 - 120}, {540 - 300 + 120, 960 + 400});
    EXPECT_NEAR(badge.CanvasPosition().x, 540 - 300, 1e-3f);

    // The position is given in canvas space, so it has to be turned back through the rotated panel
    // before it can be stored.
    badge.SetCanvasPosition({100, 200});
    canvas->RebuildLayout();
    EXPECT_NEAR(badge.CanvasPosition().x, 100, 1e-3f);
    EXPECT_NEAR(badge.CanvasPosition().y, 200, 1e-3f);
}

TEST_F(WidgetTest, RowPlacesChildrenWithPaddingSpacingAndTheirScale) {
    RectTransform& row = Add(Root(), "Row", {500, 1000}, {1000, 300});
    // The padding order is left, right, top, bottom. The row spans (0, 850) to (1000, 1150), so
    // children start at x = 10 and hang from y = 1120.
    row.GetNode().AddComponent<Row>().SetSpacing(15).SetPadding({10, 20, 30, 40}).UseChildScale(true);
    RectTransform& a = Add(row.GetNode(), "A", {0, 0}, {100, 50});
    RectTransform& b = Add(row.GetNode(), "B", {0, 0}, {200, 80});
    RectTransform& c = Add(row.GetNode(), "C", {0, 0}, {50, 50});
    b.SetScale({1.5f, 1.5f});
    canvas->RebuildLayout();
    ExpectRect(a, {10, 1070}, {110, 1120});
    // With its scale counted, B takes 300 by 120: it starts at 110 + 15 = 125 and ends at 425, and
    // C follows at 440.
    ExpectRect(b, {125, 1000}, {425, 1120});
    ExpectRect(c, {440, 1070}, {490, 1120});

    row.GetNode().GetComponent<Row>()->SetAlignment(Align::End, Align::Center).UseChildScale(false);
    canvas->RebuildLayout();
    // Unscaled widths 100 + 200 + 50 and two gaps end 20 from the right; rows centred in 230 of height.
    ExpectRect(c, {930, 980}, {980, 1030});
    EXPECT_NEAR(a.CanvasBounds().min.x, 1000 - 20 - 380, 1e-3f);
}

TEST_F(WidgetTest, ColumnControlsAndExpandsChildSizes) {
    RectTransform& column = Add(Root(), "Column", {500, 1000}, {400, 1000});
    column.GetNode()
        .AddComponent<Column>()
        .SetSpacing(10)
        .SetPadding(Padding::All(20))
        .ControlChildSize(true, true)
        .ExpandChildren(true, false);
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(&Add(column.GetNode(), "Item" + std::to_string(i), {0, 0}, {50, 50}));
        items.back()->GetNode().AddComponent<LayoutElement>().preferredHeight = 100.0f + 10 * i;
    }
    canvas->RebuildLayout();
    // The column spans (300, 500) to (700, 1500). Inside the padding it is 360 wide, which
    // replaces the children's own 50, and the first child starts at 1480.
    ExpectRect(*items[0], {320, 1380}, {680, 1480});
    ExpectRect(*items[1], {320, 1260}, {680, 1370});
    ExpectRect(*items[2], {320, 1130}, {680, 1250});

    // An inactive child takes neither height nor spacing, so the last one moves up to 1380 - 10 =
    // 1370.
    items[1]->GetNode().SetActive(false);
    canvas->RebuildLayout();
    ExpectRect(*items[2], {320, 1250}, {680, 1370});
}

TEST_F(WidgetTest, GridFillsRowsOfCells) {
    RectTransform& grid = Add(Root(), "Grid", {540, 960}, {400, 600});
    grid.GetNode()
        .AddComponent<Grid>()
        .SetCellSize({100, 100})
        .SetSpacing({10, 20})
        .SetColumns(3)
        .SetPadding(Padding::All(5));
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Add(grid.GetNode(), "Cell" + std::to_string(i), {0, 0}, {10, 10}));
    canvas->RebuildLayout();
    const glm::vec2 topLeft{340, 1260};
    ExpectRect(*cells[0], {topLeft.x + 5, topLeft.y - 105}, {topLeft.x + 105, topLeft.y - 5});
    // Index 4 with three columns is row 1, column 1. Its offsets are 5 + 110 = 115 to the right
    // and 5 + 120 = 125 down, as the two spacings differ.
    ExpectRect(*cells[4], {topLeft.x + 115, topLeft.y - 225}, {topLeft.x + 215, topLeft.y - 125});

    grid.GetNode().GetComponent<Grid>()->SetColumns(0);  // as many as fit: (390 + 10) / 110 = 3
    // The grid grows about its centre, so its left edge moves to 240. Inside are 590 units, and
    // (590 + 10) / 110 gives five columns, which puts index 4 into the first row.
    grid.SetSizeDelta({600, 600});
    canvas->RebuildLayout();
    EXPECT_NEAR(cells[4]->CanvasBounds().min.x, 240 + 5 + 4 * 110, 1e-3f) << "five fit in 590";
}

TEST_F(WidgetTest, FitterSizesAColumnOfWrappedTexts) {
    RectTransform& panel = Add(Root(), "Panel", {540, 960}, {240, 10});
    panel.GetNode()
        .AddComponent<Column>()
        .SetSpacing(10)
        .SetPadding(Padding::All(20))
        .ControlChildSize(true, true)
        .ExpandChildren(true, false);
    // Only the height is fitted. The width stays 240 and has to reach the texts before their
    // heights are measured, because it decides where they wrap.
    panel.GetNode().AddComponent<ContentSizeFitter>(false, true);
    TextStyle style;
    style.size = 40;  // glyphs 20 wide
    AddRectChild(panel.GetNode(), "Title").GetNode().AddComponent<Text>("Hello", style);
    RectTransform& body = AddRectChild(panel.GetNode(), "Body");
    body.GetNode().AddComponent<Text>("aaaa bbbb cccc", style);
    canvas->RebuildLayout();
    // 200 wide inside: the body wraps after "aaaa bbbb" and is two lines high.
    EXPECT_FLOAT_EQ(panel.Size().y, 20 + 40 + 10 + 80 + 20);
    EXPECT_FLOAT_EQ(body.Size().y, 80);
    EXPECT_FLOAT_EQ(body.Size().x, 200);
}

}  // namespace
}  // namespace quorvane::testing
