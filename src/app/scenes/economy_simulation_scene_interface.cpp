#include "app/scenes/economy_simulation_scene_interface.h"

#include "defs/player/player_upgrades_config.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_graph_pages.h"
#include "tools/economy/simulation_graph_widgets.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

#include <memory>
#include <string>

namespace quorvane {
namespace {

// The page geometry, in units of the 1920x1080 landscape canvas.
constexpr float kTabHeight = 84;
constexpr float kHeaderHeight = 84;
constexpr float kAxisWidth = 130;
constexpr float kLegendWidth = 380;
constexpr float kTimelineHeight = 190;
constexpr float kChartBottomMargin = 40;
constexpr float kChartTopMargin = 56;
constexpr float kStepWidth = 150;

const Color kPageColor = Color::Hex("#1d1842");
const Color kPanelColor = Color::Hex("#2a2360");

// Turns the mouse hover on while the scene lives: the charts show the value under the pointer.
class SimulationHoverPointer final : public Component {
  public:
    explicit SimulationHoverPointer(Platform& platform) : _platform(platform) {}
    void OnCreated() override { _platform.SetHoverDelivered(true); }
    void OnDestroyed() override { _platform.SetHoverDelivered(false); }

  private:
    Platform& _platform;
};

// The time line's content, which every page copies, and the chart area of the time line.
struct Timeline {
    RectTransform& content;
    RectTransform& chartArea;
    Node& columns;
};

Text& AddLabel(Node& parent, std::string name, const Theme& theme, std::string text, float size,
               TextAlign align = TextAlign::Center) {
    TextStyle style = theme.Style(TextRole::Label);
    style.size = size;
    style.align = align;
    style.overflow = TextOverflow::ShrinkToFit;
    style.minSize = 14;
    Text& label = AddRectChild(parent, std::move(name)).GetNode().AddComponent<Text>(std::move(text), style);
    label.SetRaycastTarget(false);
    return label;
}

Image& AddPlain(Node& parent, std::string name, Color color, bool raycast = false) {
    Image& image = AddRectChild(parent, std::move(name)).GetNode().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycast);
    return image;
}

Timeline AddTimeline(Node& safe) {
    RectTransform& viewport = AddRectChild(safe, "Timeline");
    viewport.Stretch(kAxisWidth, 0, kLegendWidth, kTabHeight + kHeaderHeight);
    // The whole band takes drags, so the chart above the columns scrolls them too.
    viewport.GetNode().AddComponent<Image>().SetColor(kPageColor);
    ScrollView& scroll = viewport.GetNode().AddComponent<ScrollView>();
    scroll.SetAxes(true, false);
    RectTransform& content = AddRectChild(viewport.GetNode(), "Content");
    content.SetAnchors({0, 0}, {0, 1})
        .SetPivot({0, 0})
        .SetSizeDelta({kStepWidth, 0})
        .SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    RectTransform& strip = AddRectChild(content.GetNode(), "Columns");
    strip.SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetSizeDelta({0, kTimelineHeight});
    strip.GetNode().AddComponent<Image>().SetColor(kPanelColor);
    strip.GetNode().GetComponent<Image>()->SetRaycastTarget(false);
    strip.GetNode().AddComponent<Row>().SetAlignment(Align::Start, Align::End);
    RectTransform& chartArea = AddRectChild(content.GetNode(), "ChartArea");
    chartArea.SetPivot({0, 0}).Stretch(0, kTimelineHeight + kChartBottomMargin, 0, kChartTopMargin);
    return {content, chartArea, strip.GetNode()};
}

// A page's parts: its header row, axis and legend columns, and the body that scrolls with the time line.
struct PageFrame {
    Node& page;
    Node& header;
    Node& axis;
    Node& legend;
    Node& body;
};

PageFrame AddPageFrame(Node& pages, std::string name, const Theme& theme, Timeline& timeline) {
    Node& page = AddRectChild(pages, std::move(name)).Stretch().GetNode();
    Node& header = AddRectChild(page, "Header")
                       .SetAnchors({0, 1}, {1, 1})
                       .SetPivot({0.5f, 1})
                       .SetSizeDelta({0, kHeaderHeight})
                       .GetNode();
    AddPlain(header, "Back", kPanelColor).GetNode().GetComponent<RectTransform>()->Stretch();
    Node& axisColumn = AddRectChild(page, "AxisColumn")
                           .SetAnchors({0, 0}, {0, 1})
                           .SetPivot({0, 0.5f})
                           .SetSizeDelta({kAxisWidth, 0})
                           .SetAnchoredPosition({0, 0})
                           .GetNode();
    Node& axis = AddRectChild(axisColumn, "Axis")
                     .Stretch(0, kTimelineHeight + kChartBottomMargin, 0, kHeaderHeight + kChartTopMargin)
                     .GetNode();
    Node& legendPanel = AddRectChild(page, "LegendPanel")
                            .SetAnchors({1, 0}, {1, 1})
                            .SetPivot({1, 0})
                            .SetSizeDelta({kLegendWidth, -kHeaderHeight})
                            .GetNode();
    AddPlain(legendPanel, "Back", kPanelColor).GetNode().GetComponent<RectTransform>()->Stretch();
    Text& legendTitle = AddLabel(legendPanel, "Title", theme, "Legend", 30, TextAlign::Left);
    RectOf(legendTitle)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-32, 56})
        .SetAnchoredPosition({0, -8});
    Node& legend = AddRectChild(legendPanel, "Entries").Stretch(16, 16, 16, 72).GetNode();
    Node& viewport = AddRectChild(page, "Body").Stretch(kAxisWidth, 0, kLegendWidth, kHeaderHeight).GetNode();
    viewport.AddComponent<RectClip>();
    Node& content = AddRectChild(viewport, "Content").SetPivot({0, 0}).GetNode();
    content.AddComponent<RectTransformDuplicate>(timeline.content);
    return {page, header, axis, legend, content};
}

SimulationChartParts AddChartPage(PageFrame& frame, const Theme& theme) {
    Node& area = AddRectChild(frame.body, "ChartArea")
                     .SetPivot({0, 0})
                     .Stretch(0, kTimelineHeight + kChartBottomMargin, 0, kChartTopMargin)
                     .GetNode();
    return SimulationGraphWidgets::AddChart({area, frame.axis, frame.legend, frame.header}, theme);
}

Dropdown& AddDropdown(Node& header, std::string name, const Theme& theme, float right, float width) {
    RectTransform& rect = AddRectChild(header, std::move(name));
    rect.SetAnchors({1, 0.5f}, {1, 0.5f})
        .SetPivot({1, 0.5f})
        .SetSizeDelta({width, 64})
        .SetAnchoredPosition({-right, 0});
    rect.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
    Dropdown& dropdown = rect.GetNode().AddComponent<Dropdown>();
    Text& caption = AddLabel(rect.GetNode(), "Caption", theme, "", 28);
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

}  // namespace

void InstallSimulationGraphs(di::Container& container) {
    container.Single<SimulationGraphDataFactory>();
    container.Single<SimulationInventoryGraphSystem>();
    container.Single<SimulationExperienceGraphSystem>();
    container.Single<SimulationPlayerUpgradesGraphSystem>();
    container.Single<SimulationEnergyGraphSystem>();
    container.Single<SimulationPlayerStatsGraphSystem>();
}

SimulationInterface BuildSimulationInterface(Scene& scene, di::Container& container,
                                             const SimulationConfig& config) {
    const Theme& theme = container.Resolve<Theme>();
    const GameSimulationSystem& simulation = container.Resolve<GameSimulationSystem>();
    scene.CreateNode("Camera").AddComponent<Camera>().SetBackground(kPageColor);

    Node& root = scene.CreateNode("UISimulation");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetLandscape(true);
    root.AddComponent<SimulationHoverPointer>(container.Resolve<Platform>());
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();
    AddPlain(safe, "Backdrop", kPageColor).GetNode().GetComponent<RectTransform>()->Stretch();

    Timeline timeline = AddTimeline(safe);
    // The column template lives as long as the scene's container, which the graph systems read it from.
    auto element = std::make_shared<UISimulationGraphElementTemplate>(
        SimulationGraphWidgets::GraphElementTemplate(theme, {kStepWidth, kTimelineHeight}));
    UISimulationGraphHeaderView& header = timeline.columns.AddComponent<UISimulationGraphHeaderView>(
        SimulationGraphWidgets::LevelElementTemplate(theme), SimulationGraphWidgets::FeatureViewTemplate());
    UISimulationGraphView& graphView = timeline.columns.AddComponent<UISimulationGraphView>(
        timeline.columns, timeline.chartArea, header, simulation, *element);

    Node& pages = AddRectChild(safe, "Pages").Stretch(0, 0, 0, kTabHeight).GetNode();
    auto& inventory = container.Resolve<SimulationInventoryGraphSystem>();
    auto& experience = container.Resolve<SimulationExperienceGraphSystem>();
    auto& upgrades = container.Resolve<SimulationPlayerUpgradesGraphSystem>();
    auto& energy = container.Resolve<SimulationEnergyGraphSystem>();
    auto& stats = container.Resolve<SimulationPlayerStatsGraphSystem>();
    const auto& factory = container.Resolve<SimulationGraphDataFactory>();
    inventory.Inject(config, factory, *element, graphView);
    experience.Inject(config, factory, *element, graphView);
    upgrades.Inject(simulation, *element, graphView, container.Resolve<PlayerUpgradesConfig>());
    energy.Inject(simulation, *element, graphView);
    stats.Inject(simulation, *element, graphView);

    struct Page {
        std::string name, label;
        Node* node;
    };
    std::vector<Page> tabs;

    PageFrame inventoryFrame = AddPageFrame(pages, "InventoryPage", theme, timeline);
    inventoryFrame.page.AddComponent<UISimulationInventoryGraphView>(AddChartPage(inventoryFrame, theme),
                                                                     inventory);
    Dropdown& items = AddDropdown(inventoryFrame.header, "ItemsDropdown", theme, 560, 320);
    inventoryFrame.page.AddComponent<UISimulationInventoryItemsDropdown>(items, inventory, config);
    Dropdown& mode = AddDropdown(inventoryFrame.header, "ModeDropdown", theme, 280, 260);
    inventoryFrame.page.AddComponent<UISimulationGraphModeDropdown>(mode, inventory);
    tabs.push_back({"InventoryTab", "Inventory", &inventoryFrame.page});

    PageFrame experienceFrame = AddPageFrame(pages, "ExperiencePage", theme, timeline);
    experienceFrame.page.AddComponent<UISimulationExperienceGraphView>(AddChartPage(experienceFrame, theme),
                                                                       experience);
    tabs.push_back({"ExperienceTab", "Experience", &experienceFrame.page});

    PageFrame upgradesFrame = AddPageFrame(pages, "UpgradesPage", theme, timeline);
    upgradesFrame.page.AddComponent<UISimulationPlayerUpgradesGraphView>(AddChartPage(upgradesFrame, theme),
                                                                         upgrades);
    tabs.push_back({"UpgradesTab", "Upgrades", &upgradesFrame.page});

    PageFrame energyFrame = AddPageFrame(pages, "EnergyPage", theme, timeline);
    energyFrame.page.AddComponent<UISimulationEnergyGraphView>(AddChartPage(energyFrame, theme), energy);
    tabs.push_back({"EnergyTab", "Energy", &energyFrame.page});

    PageFrame statsFrame = AddPageFrame(pages, "StatsPage", theme, timeline);
    statsFrame.page.AddComponent<UISimulationPlayerStatsGraphView>(AddChartPage(statsFrame, theme), stats);
    Dropdown& statChoice = AddDropdown(statsFrame.header, "StatsDropdown", theme, 280, 320);
    statsFrame.page.AddComponent<UISimulationPlayerStatsDropdown>(statChoice, stats);
    tabs.push_back({"StatsTab", "Player Stats", &statsFrame.page});

    // The tabs, evenly across the top; pages other than the first wait hidden.
    Node& tabBar = AddRectChild(safe, "Tabs")
                       .SetAnchors({0, 1}, {1, 1})
                       .SetPivot({0.5f, 1})
                       .SetSizeDelta({0, kTabHeight})
                       .GetNode();
    tabBar.AddComponent<Row>()
        .SetSpacing(6)
        .SetPadding({8, 8, 8, 6})
        .ControlChildSize(true, true)
        .ExpandChildren(true, true);
    std::vector<UISimulationTabButton*> buttons;
    for (const Page& tab : tabs) {
        RectTransform& rect = AddRectChild(tabBar, tab.name);
        Image& background = rect.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
        Button& button = rect.GetNode().AddComponent<Button>();
        UIButtonClick& click = rect.GetNode().AddComponent<UIButtonClick>(button);
        Text& label = AddLabel(rect.GetNode(), "Label", theme, tab.label, 32);
        RectOf(label).Stretch(8, 4, 8, 4);
        buttons.push_back(&rect.GetNode().AddComponent<UISimulationTabButton>(
            *tab.node, click, background, Color::Hex("#4fc3f7"), Color::Hex("#8a84b8")));
        if (tab.node != tabs.front().node)
            tab.node->SetActive(false);
    }
    tabBar.AddComponent<UISimulationTabController>(std::move(buttons));

    SimulationInterface made;
    Node* canvas = &root;
    RectTransform* content = &timeline.content;
    const GameSimulationSystem* records = &simulation;
    made.initializeGraphs = [=, &inventory, &experience, &upgrades, &energy, &stats]() {
        // The content is as wide as the columns, so the charts above them scroll as far.
        content->SetSizeDelta({kStepWidth * static_cast<float>(records->SnapshotRecords().size()), 0});
        RebuildLayout(*canvas);
        (void)element;
        inventory.Initialize();
        experience.Initialize();
        upgrades.Initialize();
        energy.Initialize();
        stats.Initialize();
    };
    return made;
}

}  // namespace quorvane
