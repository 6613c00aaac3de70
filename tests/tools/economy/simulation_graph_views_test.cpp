/*
 * Drives the chart's views inside a live scene: laid-out curve data goes into RefreshGraph, which
 * fills the curve area, the axis labels and the legend, and pointer moves or legend calls then act
 * on the result. Point positions are relative to the curve area, so adding its corner gives canvas
 * coordinates. A scene step separates a refresh from checks on canvas positions and from pointer
 * moves. Choices such as hidden strategies or switched-off numbers belong to the views and have to
 * survive the next refresh.
 */
#include "tools/economy/simulation_graph_views.h"
#include "engine/base/input.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/polyline.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tools/economy/simulation_curve_data.h"
#include "tools/economy/simulation_graph_widgets.h"
#include "ui/kit/theme.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// A chart on a 1080x1920 canvas seen through a window of the same size: its curve area is 800x400 with its
// bottom-left at (100, 300) in canvas units.
class SimulationChartTest : public ::testing::Test {
  protected:
    SimulationChartTest() {
        SceneServices& services = SceneServices::AddTo(scene);
        events = &services.Events();
        events->SetScreen({1080, 1920});
        Node& root = scene.CreateNode("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        RectTransform& area = AddRectChild(root, "Area");
        area.Place({0, 0}, {100, 300}, {800, 400}).SetPivot({0, 0}).SetAnchoredPosition({100, 300});
        RectTransform& axis = AddRectChild(root, "Axis");
        axis.Place({0, 0}, {0, 300}, {100, 400}).SetPivot({0, 0}).SetAnchoredPosition({0, 300});
        RectTransform& legend = AddRectChild(root, "Legend");
        legend.Place({0, 0}, {0, 800}, {400, 300}).SetPivot({0, 0}).SetAnchoredPosition({0, 800});
        RectTransform& header = AddRectChild(root, "Header");
        header.Place({0, 0}, {0, 1200}, {1080, 80}).SetPivot({0, 0}).SetAnchoredPosition({0, 1200});
        parts.emplace(SimulationGraphWidgets::AddChart(
            {area.GetNode(), axis.GetNode(), legend.GetNode(), header.GetNode()}, theme));
        // The palette goes into the parts before the view is built from them. Two colours are
        // enough to show it wrapping around at the third uncoloured curve.
        parts->colors = {Color::Hex("#ff0000"), Color::Hex("#0000ff")};
        view = &scene.CreateNode("View").AddComponent<TestGraphView>(*parts);
        Step();
    }

    // Adds nothing but the inherited constructors, so what the tests see is the base view's own
    // behaviour.
    class TestGraphView : public BaseUISimulationGraphView {
      public:
        using BaseUISimulationGraphView::BaseUISimulationGraphView;
    };

    // The scene holds a pointer to the fixture's time, so delta and frame number are advanced
    // before each scene step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            time.unscaledDelta = time.delta = 1.0f / 60.0f;
            ++time.frame;
            scene.Step(time.delta);
        }
    }
    // Canvas points count y from the bottom and pointer positions from the top, so y is flipped
    // against the screen height: canvas (250, 700) is sent as (250, 1220).
    void Hover(glm::vec2 canvasPoint) {
        events->HandlePointer({0, PointerPhase::Move, {canvasPoint.x, 1920 - canvasPoint.y}});
    }

    // The default colour, with all four channels at zero, marks a curve as uncoloured, which makes
    // the view pick one from its palette.
    static SimulationCurveData Curve(std::string title, std::vector<float> values, bool overlay = false,
                                     Color color = {0, 0, 0, 0}) {
        SimulationCurveData curve{std::move(title), color, overlay, {}};
        for (float value : values)
            curve.Points.push_back({value});
        return curve;
    }
    // Uses a step of 100 and the curve area's height of 400, so value v at index i sits at (50 +
    // 100 * i, v / maxValue * 400) inside the area. The ceiling is passed in and not computed,
    // which lets a test put values above it.
    static SimulationCurveGraphData Chart(std::vector<SimulationCurveData> curves, float maxValue) {
        SimulationCurveGraphData chart{std::move(curves), maxValue};
        SimulationCurveDataExtension::RecalculatePointPositions(chart, 100, 400);
        return chart;
    }
    const std::vector<UISimulationCurveRenderer*>& Renderers() { return view->CurveView().CurveRenderers(); }

    Theme theme;
    // The scene is given the address of this object, so it has to be declared before the scene and
    // thereby outlives it.
    FrameTime time;
    Scene scene{"Test", &time};
    EventSystem* events = nullptr;
    std::optional<SimulationChartParts> parts;
    TestGraphView* view = nullptr;
};

TEST_F(SimulationChartTest, PaletteColoursGoToUncolouredCurvesInOrderAndRestartOnRefresh) {
    const Color own = Color::Hex("#00ff00");
    const auto chart =
        Chart({Curve("A", {1}), Curve("B", {2}), Curve("Mine", {2}, false, own), Curve("C", {3})}, 3);
    view->RefreshGraph(chart);
    std::vector<Color> colors;
    for (UISimulationCurveRenderer* renderer : Renderers())
        colors.push_back(renderer->Line().GetColor());
    const Color red = Color::Hex("#ff0000"), blue = Color::Hex("#0000ff");
    // "Mine" keeps its own green and uses up no palette slot, so B takes blue and C wraps around
    // to red.
    EXPECT_EQ(colors, (std::vector<Color>{red, blue, own, red}));
    // Three slots were used by the first refresh; had the count gone on, A would now turn blue.
    view->RefreshGraph(chart);
    EXPECT_EQ(Renderers()[0]->Line().GetColor(), red);
    EXPECT_EQ(view->TitleView().TitleElements()[1]->TitleText().GetColor(), blue);

    TestGraphView& bare = scene.CreateNode("Bare").AddComponent<TestGraphView>(SimulationChartParts{
        parts->curveView, parts->titleView, parts->maxValue, parts->middleValue, {}, nullptr});
    // With an empty palette there is nothing to wrap around, and an uncoloured curve falls back to
    // opaque green.
    EXPECT_EQ(bare.GetColor(Curve("A", {})), (Color{0, 1, 0, 1}));
}

TEST_F(SimulationChartTest, CurvesAreDrawnFromTheirPointsWithTheAxisLabels) {
    view->RefreshGraph(Chart({Curve("Earned", {0, 2500.9f, 1250}), Curve("Lost", {-0.7f}, true)}, 1250));
    Step();
    ASSERT_EQ(Renderers().size(), 2u);
    const UISimulationCurveRenderer& earned = *Renderers()[0];
    const std::vector<glm::vec2>& line = earned.Line().Points();
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0], glm::vec2(50, 0));
    // The value is about twice the ceiling, so the point is drawn near 800, above the 400 high
    // area, and not cut off at the top.
    EXPECT_NEAR(line[1].y, 2500.9f / 1250 * 400, 0.001f);
    EXPECT_EQ(line[2], glm::vec2(250, 400));
    ASSERT_EQ(earned.Points().size(), 3u);
    // Point labels drop the fraction instead of rounding: 2500.9 reads 2,500, and -0.7 on the
    // other curve reads 0 without a minus sign.
    EXPECT_EQ(earned.Points()[1]->Message().GetText(), "2,500");
    EXPECT_EQ(earned.Points()[1]->Index(), 1);
    EXPECT_EQ(earned.Points()[1]->Title(), "Earned");
    EXPECT_EQ(Renderers()[1]->Points()[0]->Message().GetText(), "0");
    // Axis labels show the ceiling and its half, 1250 / 2 = 625, without the thousands comma that
    // point labels use.
    EXPECT_EQ(view->MaxValueText().GetText(), "1250");
    EXPECT_EQ(view->MiddleValueText().GetText(), "625");
    // Later curves draw above earlier ones; the overlay is twice as wide and ignores the pointer.
    EXPECT_LT(earned.SortingOrder(), Renderers()[1]->SortingOrder());
    EXPECT_TRUE(earned.HasRaycaster());
    EXPECT_FALSE(Renderers()[1]->HasRaycaster());
    EXPECT_EQ(Renderers()[1]->Line().Thickness(), earned.Line().Thickness() * 2);
    // The point's dot sits at its position inside the curve area (which starts at 100, 300).
    EXPECT_EQ(RectOf(*earned.Points()[2]).CanvasPosition(), glm::vec2(350, 700));

    // A chart with fewer points hides the extra widgets; an empty chart leaves only the axis labels.
    view->RefreshGraph(Chart({}, 1));
    Step();
    EXPECT_TRUE(Renderers().empty());
    EXPECT_TRUE(view->TitleView().TitleElements().empty());
    EXPECT_EQ(view->MaxValueText().GetText(), "1");
    EXPECT_EQ(view->MiddleValueText().GetText(), "0.5");
}

TEST_F(SimulationChartTest, HoveringAPointNamesItsCurveAndValueButOverlaysStayQuiet) {
    std::vector<std::string> entered;
    int exits = 0;
    Connection in = view->CurveView().OnPointPointerEntered.Connect([&](UISimulationCurvePoint& point) {
        entered.push_back(point.Title() + "#" + std::to_string(point.Index()));
    });
    Connection out = view->CurveView().OnPointPointerExited.Connect([&] { ++exits; });
    view->RefreshGraph(Chart({Curve("Coins", {100, 200}), Curve("Average", {50, 50}, true)}, 200));
    Step();
    // The point's place is x = 100 + 150 and y = 300 + 200 / 200 * 400. The index in the hover
    // text counts from zero, so the second point reads #1.
    Hover({250, 700});  // Coins' second point
    EXPECT_EQ(entered, std::vector<std::string>{"Coins#1"});
    EXPECT_EQ(parts->hoverValue->GetText(), "Coins: 200 (#1)");
    // Moving to an empty spot raises one exit and clears the hover text.
    Hover({600, 1000});
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(parts->hoverValue->GetText(), "");
    // The overlay's first point is at x = 100 + 50 and y = 300 + 50 / 200 * 400. Overlays take no
    // pointer hits, so the list of entered points does not grow.
    Hover({150, 400});  // the overlay's first point, over nothing else
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(SimulationChartTest, LegendTogglesCurvesAndHiddenStrategiesStayHiddenOnTheNextChart) {
    const auto chart = Chart({Curve("Fast", {1}), Curve("Slow", {2}), Curve("Enemy", {3}, true)}, 3);
    view->RefreshGraph(chart);
    Step();
    const auto& entries = view->TitleView().TitleElements();
    ASSERT_EQ(entries.size(), 3u);
    // A legend entry controls the curve at its own index. Hiding deactivates the renderer's node
    // but keeps it in the list, so the indexes still match.
    entries[0]->SetVisible(false);
    EXPECT_FALSE(Renderers()[0]->GetNode().IsActiveSelf());
    entries[0]->SetVisible(true);
    EXPECT_TRUE(Renderers()[0]->GetNode().IsActiveSelf());

    // Hides the ordinary curves as a group and leaves overlays alone. The same chart data is shown
    // again afterwards, so the hidden state can only come from the view. The legend keeps all
    // three entries, including those of hidden curves.
    view->TitleView().ToggleStrategies();
    view->RefreshGraph(chart);
    Step();
    EXPECT_EQ(view->TitleView().TitleElements().size(), 3u);
    EXPECT_FALSE(Renderers()[0]->GetNode().IsActiveSelf());
    EXPECT_FALSE(Renderers()[1]->GetNode().IsActiveSelf());
    EXPECT_TRUE(Renderers()[2]->GetNode().IsActiveSelf());
    // Legend entries stack from the legend's top, one row each.
    const float first = RectOf(*view->TitleView().TitleElements()[0]).CanvasPosition().y;
    const float second = RectOf(*view->TitleView().TitleElements()[1]).CanvasPosition().y;
    // The legend spans y 800 to 1100, so the first row is centred half a row below 1100, and rows
    // are 4 units apart.
    EXPECT_NEAR(first - second, SimulationGraphWidgets::kLegendRowHeight + 4, 0.01f);
    EXPECT_NEAR(first, 1100 - SimulationGraphWidgets::kLegendRowHeight / 2, 0.01f);
}

TEST_F(SimulationChartTest, NumbersSwitchedOffStayOffForNewCurves) {
    view->RefreshGraph(Chart({Curve("A", {1, 2})}, 2));
    Step();
    view->CurveView().ShowNumbers(false);
    EXPECT_FALSE(Renderers()[0]->Points()[0]->IsValueShown());
    // This chart has a third point that the first one lacked, so the check also covers a point
    // added after the numbers were switched off.
    view->RefreshGraph(Chart({Curve("B", {1, 2, 3})}, 3));
    Step();
    for (UISimulationCurvePoint* point : Renderers()[0]->Points())
        EXPECT_FALSE(point->IsValueShown());
}

TEST_F(SimulationChartTest, EqualValuesOfSeveralCurvesPrintOneLabelThatComesBackWhenTheUpperCurveHides) {
    // With a ceiling of 100 on a height of 400, the first points stand at 400, 398 and 400, and
    // the second ones at 160, 40 and 100, at least 60 apart.
    view->RefreshGraph(
        Chart({Curve("Fast", {100, 40}), Curve("Slow", {99.5f, 10}), Curve("Mean", {100, 25}, true)}, 100));
    Step();
    auto shown = [&](int curve, int point) { return Renderers()[curve]->Points()[point]->IsValueShown(); };
    // At the first point all three stand within a label's height: only the top curve's label is left.
    EXPECT_FALSE(shown(0, 0));
    EXPECT_FALSE(shown(1, 0));
    EXPECT_TRUE(shown(2, 0));
    // At the second they are apart, and each keeps its own.
    EXPECT_TRUE(shown(0, 1) && shown(1, 1) && shown(2, 1));

    // Hiding Mean frees its place for the next curve down. Slow is drawn above Fast, so Slow's
    // label returns while Fast's stays covered.
    view->TitleView().TitleElements()[2]->SetVisible(false);
    EXPECT_FALSE(shown(0, 0));
    EXPECT_TRUE(shown(1, 0));
    // Switching the numbers off and on again brings back the labels that were showing, judged with
    // Mean still hidden.
    view->CurveView().ShowNumbers(false);
    view->CurveView().ShowNumbers(true);
    EXPECT_TRUE(shown(1, 0));
    EXPECT_TRUE(shown(0, 1));
}

}  // namespace
}  // namespace quorvane
