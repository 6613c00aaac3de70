/*
 * Builds the node tree of the simulators' chart pages: page frames with header, axis column and
 * legend, a tab bar that picks between them, and the labels, panels and dropdowns placed on them.
 * AddPage returns references to the nodes the caller still has to fill. AddTabs reads those pages
 * through its tabs' pointers, so the pages are built first. Positions are offsets from anchored
 * edges, so the frame follows its parent's size, while the k... constants fix the strips the parts
 * must agree on.
 */
#include "tools/economy/simulation_page_frame.h"

#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "tools/economy/simulation_timeline_views.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

// Tied to the component's lifetime: what is switched on here is switched off again in OnDestroyed,
// so hover lasts only as long as the page's node does.
void SimulationHoverPointer::OnCreated() {
    _platform.SetHoverDelivered(true);
}

void SimulationHoverPointer::OnDestroyed() {
    _platform.SetHoverDelivered(false);
}

namespace SimulationPageFrame {

Color PageColor() {
    return Color::Hex("#1d1842");
}

Color PanelColor() {
    return Color::Hex("#2a2360");
}

Text& AddLabel(Node& parent, std::string name, const Theme& theme, std::string text, float size,
               TextAlign align) {
    // Works on its own copy of the theme's style, so the changes below stay with this label. With
    // ShrinkToFit, `size` is an upper limit and 14 the lower one.
    TextStyle style = theme.Style(TextRole::Label);
    style.size = size;
    style.align = align;
    style.overflow = TextOverflow::ShrinkToFit;
    style.minSize = 14;
    Text& label = AddRectChild(parent, std::move(name)).GetNode().AddComponent<Text>(std::move(text), style);
    label.SetRaycastTarget(false);
    return label;
}

Image& AddPlain(Node& parent, std::string name, Color color) {
    Image& image = AddRectChild(parent, std::move(name)).GetNode().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Dropdown& AddDropdown(Node& header, std::string name, const Theme& theme, float right, float width) {
    RectTransform& rect = AddRectChild(header, std::move(name));
    // Anchor and pivot both sit at the middle of the right edge, so the offset counts leftwards:
    // right 20 and width 300 cover the strip from 320 to 20 units left of the header's end. The
    // height of 64 leaves 10 above and below in the 84 high header.
    rect.SetAnchors({1, 0.5f}, {1, 0.5f})
        .SetPivot({1, 0.5f})
        .SetSizeDelta({width, 64})
        .SetAnchoredPosition({-right, 0});
    rect.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
    Dropdown& dropdown = rect.GetNode().AddComponent<Dropdown>();
    Text& caption = AddLabel(rect.GetNode(), "Caption", theme, "", 28);
    // The 40 kept free on the right clears the 36 wide arrow strip placed next.
    RectOf(caption).Stretch(16, 4, 40, 4);
    Text& arrow = AddLabel(rect.GetNode(), "Arrow", theme, "v", 26);
    RectOf(arrow).SetAnchors({1, 0}, {1, 1}).SetPivot({1, 0.5f}).SetSizeDelta({36, 0});
    dropdown.SetCaption(&caption);
    dropdown.SetRowHeight(64);
    TextStyle rowStyle = theme.Style(TextRole::Label);
    rowStyle.size = 28;
    dropdown.SetRowStyle(rowStyle);
    return dropdown;
}

Page AddPage(Node& pages, std::string name, const Theme& theme, float chartBottom) {
    Node& page = AddRectChild(pages, std::move(name)).Stretch().GetNode();
    Node& header = AddRectChild(page, "Header")
                       .SetAnchors({0, 1}, {1, 1})
                       .SetPivot({0.5f, 1})
                       .SetSizeDelta({0, kHeaderHeight})
                       .GetNode();
    RectOf(AddPlain(header, "Back", PanelColor())).Stretch();
    Node& axisColumn = AddRectChild(page, "AxisColumn")
                           .SetAnchors({0, 0}, {0, 1})
                           .SetPivot({0, 0.5f})
                           .SetSizeDelta({kAxisWidth, 0})
                           .SetAnchoredPosition({0, 0})
                           .GetNode();
    // The axis must span the same height as the chart to keep its values level with the points: it
    // ends chartBottom above the foot and 84 + 56 = 140 below the top. On a page 1000 high with
    // chartBottom 100 it is 760 high, and the caller's chart needs the same insets.
    Node& axis = AddRectChild(axisColumn, "Axis")
                     .Stretch(0, chartBottom, 0, kHeaderHeight + kChartTopMargin)
                     .GetNode();
    // Stretched over the page's height less the header's; the bottom pivot puts the whole
    // shortfall at the top, so the panel ends just under the header.
    Node& legendPanel = AddRectChild(page, "LegendPanel")
                            .SetAnchors({1, 0}, {1, 1})
                            .SetPivot({1, 0})
                            .SetSizeDelta({kLegendWidth, -kHeaderHeight})
                            .GetNode();
    RectOf(AddPlain(legendPanel, "Back", PanelColor())).Stretch();
    Text& legendTitle = AddLabel(legendPanel, "Title", theme, "Legend", 30, TextAlign::Left);
    // The width of -32 around a centred pivot leaves 16 on each side, in line with the entries
    // below.
    RectOf(legendTitle)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-32, 56})
        .SetAnchoredPosition({0, -8});
    // The title takes the top 8 + 56 = 64 units, so an inset of 72 starts the entries 8 below it.
    Node& legend = AddRectChild(legendPanel, "Entries").Stretch(16, 16, 16, 72).GetNode();
    return {page, header, axis, legendTitle, legend};
}

void AddTabs(Node& parent, const Theme& theme, const std::vector<Tab>& tabs) {
    Node& tabBar = AddRectChild(parent, "Tabs")
                       .SetAnchors({0, 1}, {1, 1})
                       .SetPivot({0.5f, 1})
                       .SetSizeDelta({0, kTabHeight})
                       .GetNode();
    // The tabs below set no size of their own; the row sizes them and shares out its width.
    tabBar.AddComponent<Row>()
        .SetSpacing(6)
        .SetPadding({8, 8, 8, 6})
        .ControlChildSize(true, true)
        .ExpandChildren(true, true);
    // Pointers to components that stay owned by their nodes, gathered in tab order for the
    // controller, which is therefore added after the loop.
    std::vector<UISimulationTabButton*> buttons;
    for (const Tab& tab : tabs) {
        RectTransform& rect = AddRectChild(tabBar, tab.name);
        Image& background = rect.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
        Button& button = rect.GetNode().AddComponent<Button>();
        UIButtonClick& click = rect.GetNode().AddComponent<UIButtonClick>(button);
        Text& label = AddLabel(rect.GetNode(), "Label", theme, tab.label, 32);
        RectOf(label).Stretch(8, 4, 8, 4);
        buttons.push_back(&rect.GetNode().AddComponent<UISimulationTabButton>(
            *tab.page, click, background, Color::Hex("#4fc3f7"), Color::Hex("#8a84b8")));
        // Compares pages, not positions, so a later tab that shares the first tab's page does not
        // hide it. Each tab's page must be non-null. With no tabs the loop never runs and front()
        // is not reached.
        if (tab.page != tabs.front().page)
            tab.page->SetActive(false);
    }
    tabBar.AddComponent<UISimulationTabController>(std::move(buttons));
}

}  // namespace SimulationPageFrame
}  // namespace quorvane
