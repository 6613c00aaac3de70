#pragma once
// The simulators' chart widgets made in code from the interface theme: the chart (curve area, value axis,
// legend and the numbers switch), its renderers, points and legend entries, and the timeline's column,
// level and feature markers.

#include "engine/gfx/color.h"
#include "tools/economy/simulation_graph_views.h"
#include "tools/economy/simulation_timeline_views.h"

#include <vector>

namespace quorvane {

class Node;
struct Theme;

namespace SimulationGraphWidgets {

// Sizes of the pieces, in canvas units.
inline constexpr float kPointSize = 14;
inline constexpr float kLineThickness = 4;
inline constexpr float kLegendRowHeight = 48;
inline constexpr float kAxisLabelHeight = 40;

// Where a chart goes. The curve area is the chart area itself (it may scroll with the timeline); the axis
// column is level with it vertically; the legend is a column of its own; the header row takes the hover
// readout on its left and the numbers switch on its right.
struct ChartPlaces {
    Node& curveArea;
    Node& axis;
    Node& legend;
    Node& header;
};

// Curve colours for charts whose curves have none of their own: distinct on the dark panel.
std::vector<Color> Palette();

UISimulationCurvePointTemplate PointTemplate(const Theme& theme);
UISimulationCurveRendererTemplate RendererTemplate(const Theme& theme);
UISimulationCurveTitleElementTemplate TitleElementTemplate(const Theme& theme);

// The chart's widgets in their places; a legend entry template, a renderer template and the palette come
// with it. The numbers switch is built too, on the header's right.
SimulationChartParts AddChart(const ChartPlaces& places, const Theme& theme);

// The column template of the timeline, `width` wide (one x step) and `height` high.
UISimulationGraphElementTemplate GraphElementTemplate(const Theme& theme, glm::vec2 size);
UISimulationLevelElementTemplate LevelElementTemplate(const Theme& theme);
UISimulationFeatureViewTemplate FeatureViewTemplate();

}  // namespace SimulationGraphWidgets
}  // namespace quorvane
