/*
 * Builds the node trees of the simulator charts and timeline in code, styled from the interface
 * theme. Most functions return a template: a closure that makes one widget under the parent it is
 * given, each time it is called. AddChart instead builds its widgets at once and hands the curve
 * and legend views the templates for their later children; the renderer template in turn carries
 * the point template. The closures that take a theme hold it by reference, so the theme must
 * outlive the templates and the views that keep them. Within each closure the child nodes come
 * first, because the component added last is given references to them.
 */
#include "tools/economy/simulation_graph_widgets.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/pointer_handler.h"
#include "engine/widgets/polyline.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

namespace quorvane::SimulationGraphWidgets {
namespace {

// Starts from the theme's Label style and overrides only size, alignment and overflow. Text too
// long for its rect shrinks from `size` down to the floor of 12.
TextStyle Small(const Theme& theme, float size, TextAlign align = TextAlign::Center) {
    TextStyle style = theme.Style(TextRole::Label);
    style.size = size;
    style.minSize = 12;
    style.align = align;
    style.overflow = TextOverflow::ShrinkToFit;
    return style;
}

// Raycasts are off so that a label never takes the pointer from the image under it, which serves
// the hover or the toggle.
Text& AddLabel(Node& parent, std::string name, TextStyle style, std::string text = {}) {
    RectTransform& rect = AddRectChild(parent, std::move(name));
    Text& label = rect.GetNode().AddComponent<Text>(std::move(text), std::move(style));
    label.SetRaycastTarget(false);
    return label;
}

// A toggle with a box and a tick, on the left of its row.
Toggle& AddToggleBox(Node& row, const Theme& theme, float size) {
    RectTransform& box = AddRectChild(row, "Box");
    // The offset is half the box plus a margin of 4. For size 36 the centre is at 22, so the box
    // covers 4 to 40 and callers must start their next piece to the right of that.
    box.Place({0, 0.5f}, {size * 0.5f + 4, 0}, {size, size});
    box.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    Image& tick = kit::AddPicture(box.GetNode(), "Tick", "icons/check");
    RectOf(tick).Stretch(4);
    // The toggle sits on the row, not on the box. Both callers give the row a clear Image first,
    // so the whole row can be pressed.
    Toggle& toggle = row.AddComponent<Toggle>();
    toggle.SetCheckmark(&tick.GetNode());
    // Starts on, before the component that is given this toggle exists.
    toggle.SetIsOn(true, false);
    (void)theme;
    return toggle;
}

}  // namespace

// Ten colours in a fixed order, so the same index gives the same colour in every chart.
std::vector<Color> Palette() {
    return {Color::Hex("#4fc3f7"), Color::Hex("#ffb74d"), Color::Hex("#81c784"), Color::Hex("#f06292"),
            Color::Hex("#ba68c8"), Color::Hex("#fff176"), Color::Hex("#e57373"), Color::Hex("#4db6ac"),
            Color::Hex("#a1887f"), Color::Hex("#90a4ae")};
}

UISimulationCurvePointTemplate PointTemplate(const Theme& theme) {
    return [&theme](Node& parent) -> UISimulationCurvePoint& {
        RectTransform& rect = AddRectChild(parent, "Point");
        // Anchored to the parent's lower left corner with a centred pivot, so an anchored position
        // is the dot's centre measured from the chart's origin. The square is 14 + 10 = 24 units
        // wide.
        rect.SetAnchor({0, 0}).SetPivot({0.5f, 0.5f}).SetSizeDelta({kPointSize + 10, kPointSize + 10});
        Node& node = rect.GetNode();
        // A clear square a little larger than the dot takes the pointer.
        node.AddComponent<Image>().SetColor(Color::Clear());
        RectTransform& dotRect = AddRectChild(node, "Dot");
        dotRect.Place({0.5f, 0.5f}, {0, 0}, {kPointSize, kPointSize});
        Image& dot = dotRect.GetNode().AddComponent<Image>();
        // Only the clear square answers the pointer, so moving across the dot's edge does not
        // count as leaving the point.
        dot.SetRaycastTarget(false);
        RectTransform& container = AddRectChild(node, "Value");
        // Centred 24 above the point and 30 high, the value starts 9 units up, just clear of the
        // dot's radius of 7.
        container.Place({0.5f, 0.5f}, {0, 24}, {130, 30});
        Text& message = AddLabel(container.GetNode(), "Text", Small(theme, 22));
        RectOf(message).Stretch();
        UISimulationCurvePoint& point =
            node.AddComponent<UISimulationCurvePoint>(dot, container.GetNode(), message);
        PointerListener& listener = node.AddComponent<PointerListener>();
        // Both handlers hold the point by reference. That works because the listener and the point
        // are components of the same node and go together.
        listener.onEnter.Connect([&point](const PointerData&) { point.PointerEntered(); }).Release();
        listener.onExit.Connect([&point](const PointerData&) { point.PointerExited(); }).Release();
        return point;
    };
}

UISimulationCurveRendererTemplate RendererTemplate(const Theme& theme) {
    return [&theme](Node& parent) -> UISimulationCurveRenderer& {
        RectTransform& rect = AddRectChild(parent, "Curve");
        // Fills the parent with its pivot at the lower left, the same corner the points are
        // anchored to, so line and points share one origin.
        rect.SetPivot({0, 0}).Stretch();
        Node& node = rect.GetNode();
        Polyline& line = node.AddComponent<Polyline>();
        line.SetThickness(kLineThickness);
        return node.AddComponent<UISimulationCurveRenderer>(line, PointTemplate(theme));
    };
}

UISimulationCurveTitleElementTemplate TitleElementTemplate(const Theme& theme) {
    return [&theme](Node& parent) -> UISimulationCurveTitleElement& {
        RectTransform& rect = AddRectChild(parent, "Entry");
        // Width is left at 0 because the legend's Column sets it; only the row height counts here.
        rect.SetSizeDelta({0, kLegendRowHeight});
        Node& node = rect.GetNode();
        node.AddComponent<Image>().SetColor(Color::Clear());
        Toggle& toggle = AddToggleBox(node, theme, 36);
        RectTransform& iconRect = AddRectChild(node, "Icon");
        // The swatch covers 54 to 74, between the toggle box, which ends at 40, and the title,
        // which starts at 92. Move one and the others must follow.
        iconRect.Place({0, 0.5f}, {64, 0}, {20, 20});
        Image& icon = iconRect.GetNode().AddComponent<Image>();
        icon.SetRaycastTarget(false);
        Text& title = AddLabel(node, "Title", Small(theme, 26, TextAlign::Left));
        RectOf(title).Stretch(92, 0, 4, 0);
        return node.AddComponent<UISimulationCurveTitleElement>(title, icon, toggle);
    };
}

// Adds a Column and the title view to the legend node itself, and children to the other places, so
// call it once for each set of places.
SimulationChartParts AddChart(const ChartPlaces& places, const Theme& theme) {
    // Guides at the bottom, the middle and the top of the chart area, under the curves.
    for (float share : {0.0f, 0.5f, 1.0f}) {
        RectTransform& guide = AddRectChild(places.curveArea, "Guide");
        // Equal lower and upper anchors pin the guide to a share of the height: at 0.5 it stays in
        // the middle whatever size the area takes. It is 2 units thick and as wide as the area.
        guide.SetAnchors({0, share}, {1, share}).SetPivot({0.5f, 0.5f}).SetSizeDelta({0, 2});
        // The zero line is drawn stronger than the other two, 0.45 against 0.18.
        guide.GetNode().AddComponent<Image>().SetColor(
            Color::Hex("#ffffff").WithAlpha(share == 0 ? 0.45f : 0.18f));
    }
    RectTransform& curvesRect = AddRectChild(places.curveArea, "Curves");
    curvesRect.SetPivot({0, 0}).Stretch();
    UISimulationCurveView& curveView =
        curvesRect.GetNode().AddComponent<UISimulationCurveView>(RendererTemplate(theme));

    // Centres a label on the same height shares as the guides, so label and guide line up as long
    // as the axis node is level with the curve area. At 40 units high, the top and bottom labels
    // reach 20 units past the axis ends.
    const auto axisLabel = [&](std::string name, float share, std::string text) -> Text& {
        Text& label =
            AddLabel(places.axis, std::move(name), Small(theme, 28, TextAlign::Right), std::move(text));
        RectOf(label)
            .SetAnchors({0, share}, {1, share})
            .SetPivot({0.5f, 0.5f})
            .SetSizeDelta({-16, kAxisLabelHeight});
        return label;
    };
    Text& maxValue = axisLabel("MaxValue", 1, "0");
    Text& middleValue = axisLabel("MiddleValue", 0.5f, "0");
    // Not returned with the other two, as the bottom of the axis stays at zero.
    axisLabel("Zero", 0, "0");

    // The column sets the width of its entries but keeps their own height: rows of 48 with a
    // spacing of 4 repeat every 52 units.
    places.legend.AddComponent<Column>()
        .SetSpacing(4)
        .ControlChildSize(true, false)
        .ExpandChildren(true, false);
    UISimulationCurveTitleView& titleView =
        places.legend.AddComponent<UISimulationCurveTitleView>(TitleElementTemplate(theme));

    Text& hover = AddLabel(places.header, "HoverValue", Small(theme, 30, TextAlign::Left));
    // The right margin of 260 leaves room for the numbers switch, which takes 240 plus 8 from the
    // edge.
    RectOf(hover).Stretch(8, 0, 260, 0);
    RectTransform& numbers = AddRectChild(places.header, "NumbersToggle");
    numbers.SetAnchors({1, 0}, {1, 1})
        .SetPivot({1, 0.5f})
        .SetSizeDelta({240, -10})
        .SetAnchoredPosition({-8, 0});
    numbers.GetNode().AddComponent<Image>().SetColor(Color::Clear());
    Toggle& toggle = AddToggleBox(numbers.GetNode(), theme, 40);
    Text& numbersLabel = AddLabel(numbers.GetNode(), "Label", Small(theme, 28, TextAlign::Left), "Numbers");
    RectOf(numbersLabel).Stretch(56, 0, 0, 0);
    numbers.GetNode().AddComponent<UISimulationDisplayNumbersToggle>(curveView, toggle);

    return {curveView, titleView, maxValue, middleValue, Palette(), &hover};
}

UISimulationGraphElementTemplate GraphElementTemplate(const Theme& theme, glm::vec2 size) {
    UISimulationGraphElementTemplate made;
    made.size = size;
    // Takes the size by value, since the parameter is gone when the template runs, and the theme
    // by reference.
    made.make = [&theme, size](Node& parent) -> UISimulationGraphElement& {
        RectTransform& rect = AddRectChild(parent, "Column");
        rect.SetSizeDelta(size);
        Node& node = rect.GetNode();
        // Every other column a little lighter, so the eye can follow one up into the chart.
        const bool odd = parent.ChildCount() % 2 == 0;
        node.AddComponent<Image>().SetColor(Color::Hex("#ffffff").WithAlpha(odd ? 0.06f : 0.0f));
        // Places a full-width line of text `top` units below the column's upper edge.
        const auto line = [&](std::string name, float top, float height, float fontSize) -> Text& {
            Text& text = AddLabel(node, std::move(name), Small(theme, fontSize));
            RectOf(text)
                .SetAnchors({0, 1}, {1, 1})
                .SetPivot({0.5f, 1})
                .SetSizeDelta({-6, height})
                .SetAnchoredPosition({0, -top});
            return text;
        };
        // The rows touch: 58 + 34 = 92, 92 + 30 = 122, and so on to 182. A changed height means
        // shifting each row below it.
        Text& stage = line("Stage", 58, 34, 26);
        Text& duration = line("Duration", 92, 30, 22);
        Text& day = line("Day", 122, 30, 22);
        Text& index = line("Index", 152, 30, 22);
        // A bar 6 units wide along the column's left edge, over its full height. It starts hidden,
        // and the graph element receives the node.
        const auto marker = [&](std::string name, Color color) -> Node& {
            RectTransform& bar = AddRectChild(node, std::move(name));
            bar.SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetSizeDelta({6, 0});
            bar.GetNode().AddComponent<Image>().SetColor(color);
            bar.GetNode().SetActive(false);
            return bar.GetNode();
        };
        Node& dayShift = marker("DayShift", Color::Hex("#ffd54f"));
        // Shares its rect with the day marker and is added after it, so its alpha of 0.7 lets the
        // yellow show through when both are on.
        Node& sessionShift = marker("SessionShift", Color::Hex("#4fc3f7").WithAlpha(0.7f));
        return node.AddComponent<UISimulationGraphElement>(
            UISimulationGraphElement::Parts{stage, duration, day, index, dayShift, sessionShift,
                                            Color::Hex("#81c784"), Color::Hex("#ef5350")});
    };
    return made;
}

UISimulationLevelElementTemplate LevelElementTemplate(const Theme& theme) {
    return [&theme](Node& parent) -> UISimulationLevelElement& {
        RectTransform& rect = AddRectChild(parent, "Level");
        // Takes the left half of the parent's top band; the feature row below is anchored to the
        // right half at the same height.
        rect.SetAnchors({0, 1}, {0.5f, 1})
            .SetPivot({0, 1})
            .SetSizeDelta({0, 44})
            .SetAnchoredPosition({8, -8});
        rect.GetNode().AddComponent<Image>("ui/pill", ImageType::Sliced).SetRaycastTarget(false);
        Text& text = AddLabel(rect.GetNode(), "Text", Small(theme, 24));
        RectOf(text).Stretch(4);
        return rect.GetNode().AddComponent<UISimulationLevelElement>(text);
    };
}

UISimulationFeatureViewTemplate FeatureViewTemplate() {
    // Captures nothing, so unlike the others this template does not depend on a theme's lifetime.
    return [](Node& parent) -> UISimulationFeatureView& {
        RectTransform& rect = AddRectChild(parent, "Features");
        rect.SetAnchors({0.5f, 1}, {1, 1})
            .SetPivot({1, 1})
            .SetSizeDelta({0, 44})
            .SetAnchoredPosition({-4, -8});
        // Icons pack towards the right end. Each takes 40 units plus a spacing of 2.
        rect.GetNode().AddComponent<Row>().SetSpacing(2).SetAlignment(Align::End, Align::Center);
        return rect.GetNode().AddComponent<UISimulationFeatureView>(
            [](Node& view) -> UISimulationFeatureElement& {
                RectTransform& iconRect = AddRectChild(view, "Feature");
                iconRect.SetSizeDelta({40, 40});
                Image& icon = iconRect.GetNode().AddComponent<Image>();
                icon.SetPreserveAspect(true);
                icon.SetRaycastTarget(false);
                return iconRect.GetNode().AddComponent<UISimulationFeatureElement>(icon);
            });
    };
}

}  // namespace quorvane::SimulationGraphWidgets
