#pragma once
// What the simulators' chart pages share, in units of the 1920x1080 landscape canvas: a row of tabs over
// the pages, and on each page a header row, the value axis on its left and the legend on its right, with
// the labels, plain panels and header dropdowns they are made of.

#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/text.h"

#include <string>
#include <vector>

namespace quorvane {

class Dropdown;
class Image;
class Node;
class Platform;
struct Theme;

// Turns the mouse hover on while it lives: the charts' points answer the pointer passing over them.
class SimulationHoverPointer final : public Component {
  public:
    explicit SimulationHoverPointer(Platform& platform) : _platform(platform) {}
    void OnCreated() override;
    void OnDestroyed() override;

  private:
    Platform& _platform;
};

namespace SimulationPageFrame {

inline constexpr float kTabHeight = 84;
inline constexpr float kHeaderHeight = 84;
inline constexpr float kAxisWidth = 130;
inline constexpr float kLegendWidth = 380;
// The room between the chart's top and the header.
inline constexpr float kChartTopMargin = 56;

Color PageColor();
Color PanelColor();

// A line in the label style at `size`, shrinking to fit, that the pointer passes through.
Text& AddLabel(Node& parent, std::string name, const Theme& theme, std::string text, float size,
               TextAlign align = TextAlign::Center);
// A rectangle of one colour that the pointer passes through.
Image& AddPlain(Node& parent, std::string name, Color color);
// A dropdown on the header row, `right` from its right end.
Dropdown& AddDropdown(Node& header, std::string name, const Theme& theme, float right, float width);

struct Page {
    Node& page;
    Node& header;
    Node& axis;
    Text& legendTitle;
    Node& legend;
};

// A page filling `pages`: the header row across its top, the axis column on its left (the axis standing
// `chartBottom` above the page's foot, level with the chart) and the legend panel on its right. The page
// adds its chart between them.
Page AddPage(Node& pages, std::string name, const Theme& theme, float chartBottom);

struct Tab {
    std::string name;
    std::string label;
    Node* page;
};

// The tabs, evenly across the top of `parent`; the pages of all but the first wait hidden.
void AddTabs(Node& parent, const Theme& theme, const std::vector<Tab>& tabs);

}  // namespace SimulationPageFrame
}  // namespace quorvane
