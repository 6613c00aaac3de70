#include "app/scenes/upgrades_simulation_scene_interface.h"

#include "battle/waves/enemy_config.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/layout_pass.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "tools/economy/simulation_graph_widgets.h"
#include "tools/economy/simulation_timeline_views.h"
#include "tools/upgrades/upgrades_simulation_config.h"
#include "tools/upgrades/upgrades_simulation_graphs.h"
#include "tools/upgrades/upgrades_simulation_system.h"
#include "tools/upgrades/upgrades_simulation_views.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// The page geometry, in units of the 1920x1080 landscape canvas.
constexpr float kTabHeight = 84;
constexpr float kHeaderHeight = 84;
constexpr float kAxisWidth = 130;
constexpr float kLegendWidth = 380;
constexpr float kWaveRowHeight = 70;
constexpr float kChartBottomMargin = 30;
constexpr float kChartTopMargin = 56;
constexpr float kStepWidth = 120;
constexpr float kPopupWidth = 460;
constexpr float kPopupHeight = 560;
constexpr float kRecordHeight = 44;

const Color kPageColor = Color::Hex("#1d1842");
const Color kPanelColor = Color::Hex("#2a2360");

// Turns the mouse hover on while the charts live: points answer the pointer passing over them.
class UpgradesChartsHoverPointer final : public Component {
  public:
    explicit UpgradesChartsHoverPointer(Platform& platform) : _platform(platform) {}
    void OnCreated() override { _platform.SetHoverDelivered(true); }
    void OnDestroyed() override { _platform.SetHoverDelivered(false); }

  private:
    Platform& _platform;
};

// Shows the charts when the run has finished.
class UpgradesChartsReveal final : public Component {
  public:
    UpgradesChartsReveal(UpgradesSimulationSystem& simulation, std::vector<Node*> covered)
        : _simulation(simulation), _covered(std::move(covered)) {}
    void Start() override {
        if (_simulation.IsSimulationFinished)
            Reveal();
        else
            _finished = _simulation.OnSimulationFinished.Connect([this] { Reveal(); });
    }

  private:
    void Reveal() {
        for (Node* node : _covered)
            node->SetActive(false);
        for (std::size_t i = 0; i < GetNode().ChildCount(); ++i)
            GetNode().Child(i).SetActive(true);
    }
    UpgradesSimulationSystem& _simulation;
    std::vector<Node*> _covered;
    Connection _finished;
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

Image& AddPlain(Node& parent, std::string name, Color color) {
    Image& image = AddRectChild(parent, std::move(name)).GetNode().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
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

// A page: header row, axis and legend columns, and the chart area between them above the wave row.
struct PageFrame {
    Node& page;
    Node& header;
    SimulationChartParts chart;
    RectTransform& area;
};

PageFrame AddPageFrame(Node& pages, std::string name, const Theme& theme) {
    Node& page = AddRectChild(pages, std::move(name)).Stretch().GetNode();
    Node& header = AddRectChild(page, "Header")
                       .SetAnchors({0, 1}, {1, 1})
                       .SetPivot({0.5f, 1})
                       .SetSizeDelta({0, kHeaderHeight})
                       .GetNode();
    RectOf(AddPlain(header, "Back", kPanelColor)).Stretch();
    Node& axisColumn = AddRectChild(page, "AxisColumn")
                           .SetAnchors({0, 0}, {0, 1})
                           .SetPivot({0, 0.5f})
                           .SetSizeDelta({kAxisWidth, 0})
                           .SetAnchoredPosition({0, 0})
                           .GetNode();
    Node& axis = AddRectChild(axisColumn, "Axis")
                     .Stretch(0, kWaveRowHeight + kChartBottomMargin, 0, kHeaderHeight + kChartTopMargin)
                     .GetNode();
    Node& legendPanel = AddRectChild(page, "LegendPanel")
                            .SetAnchors({1, 0}, {1, 1})
                            .SetPivot({1, 0})
                            .SetSizeDelta({kLegendWidth, -kHeaderHeight})
                            .GetNode();
    RectOf(AddPlain(legendPanel, "Back", kPanelColor)).Stretch();
    Text& legendTitle = AddLabel(legendPanel, "Title", theme, "Legend", 30, TextAlign::Left);
    RectOf(legendTitle)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-32, 56})
        .SetAnchoredPosition({0, -8});
    Node& legend = AddRectChild(legendPanel, "Entries").Stretch(16, 16, 16, 72).GetNode();
    RectTransform& area = AddRectChild(page, "ChartArea");
    area.SetPivot({0, 0}).Stretch(kAxisWidth, kWaveRowHeight + kChartBottomMargin, kLegendWidth,
                                  kHeaderHeight + kChartTopMargin);
    SimulationChartParts chart =
        SimulationGraphWidgets::AddChart({area.GetNode(), axis, legend, header}, theme);
    return {page, header, chart, area};
}

UIWaveSimulationGraphElementTemplate WaveLabelTemplate(const Theme& theme) {
    UIWaveSimulationGraphElementTemplate made;
    made.size = {kStepWidth, kWaveRowHeight};
    made.make = [&theme](Node& parent) -> UIWaveSimulationGraphElement& {
        RectTransform& rect = AddRectChild(parent, "Wave");
        rect.SetSize({kStepWidth, kWaveRowHeight});
        Text& text = AddLabel(rect.GetNode(), "Number", theme, "", 30);
        RectOf(text).Stretch();
        return rect.GetNode().AddComponent<UIWaveSimulationGraphElement>(text);
    };
    return made;
}

UISimulationUpgradeRecordItemTemplate RecordTemplate(const Theme& theme) {
    return [&theme](Node& parent) -> UISimulationUpgradeRecordItem& {
        RectTransform& rect = AddRectChild(parent, "Record");
        rect.SetSize({kPopupWidth - 32, kRecordHeight});
        Image& icon = AddRectChild(rect.GetNode(), "Icon").GetNode().AddComponent<Image>();
        RectOf(icon).SetAnchors({0, 0.5f}, {0, 0.5f}).SetPivot({0, 0.5f}).SetSizeDelta({38, 38});
        icon.SetRaycastTarget(false);
        icon.SetPreserveAspect(true);
        Text& text = AddLabel(rect.GetNode(), "Text", theme, "", 26, TextAlign::Left);
        RectOf(text).Stretch(48, 0, 0, 0);
        return rect.GetNode().AddComponent<UISimulationUpgradeRecordItem>(text, icon);
    };
}

}  // namespace

void InstallUpgradesSimulationGraphs(di::Container& container) {
    container.Single<UpgradesSimulationGraphDataFactory>().FromMethod([](di::Container& c) {
        const EnemyConfig* enemies = c.Resolve<ContentDatabase>().Find<EnemyConfig>("enemy_config.main");
        if (enemies == nullptr)
            throw di::Error(
                "the upgrades simulator's charts need enemy_config.main, which content does not have");
        return std::make_unique<UpgradesSimulationGraphDataFactory>(c.Resolve<UpgradesSimulationSystem>(),
                                                                    *enemies);
    });
    container.Single<UpgradesSimulationStageByStrategyGraphSystem>();
    container.Single<UpgradesSimulationWaveByStageGraphSystem>();
}

void BuildUpgradesSimulationCharts(Node& safe, di::Container& container,
                                   UpgradesSimulationSystem& simulation) {
    const Theme& theme = container.Resolve<Theme>();
    auto& byStrategy = container.Resolve<UpgradesSimulationStageByStrategyGraphSystem>();
    auto& byStage = container.Resolve<UpgradesSimulationWaveByStageGraphSystem>();
    const auto& factory = container.Resolve<UpgradesSimulationGraphDataFactory>();

    // The run's title and progress give way to the charts.
    std::vector<Node*> covered;
    for (std::size_t i = 0; i < safe.ChildCount(); ++i)
        covered.push_back(&safe.Child(i));
    Node& charts = AddRectChild(safe, "Charts").Stretch().GetNode();
    charts.AddComponent<UpgradesChartsReveal>(simulation, std::move(covered));
    charts.AddComponent<UpgradesChartsHoverPointer>(container.Resolve<Platform>());
    RectOf(AddPlain(charts, "Backdrop", kPageColor)).Stretch();

    // The wave labels, level with the chart areas.
    Node& waveRow = AddRectChild(charts, "WaveRow")
                        .SetAnchors({0, 0}, {1, 0})
                        .SetPivot({0, 0})
                        .SetSizeDelta({-(kAxisWidth + kLegendWidth), kWaveRowHeight})
                        .SetAnchoredPosition({kAxisWidth, 0})
                        .GetNode();
    RectOf(AddPlain(waveRow, "Back", kPanelColor)).Stretch();
    Node& labels = AddRectChild(waveRow, "Labels").Stretch().GetNode();
    labels.AddComponent<Row>().SetAlignment(Align::Start, Align::Center);

    Node& pages = AddRectChild(charts, "Pages").Stretch(0, 0, 0, kTabHeight).GetNode();
    PageFrame strategyPage = AddPageFrame(pages, "StrategyPage", theme);
    PageFrame stagePage = AddPageFrame(pages, "StagePage", theme);
    auto& waveView = labels.AddComponent<UIWaveSimulationGraphView>(labels, strategyPage.area, simulation,
                                                                    WaveLabelTemplate(theme));
    byStrategy.Inject(waveView, factory);
    byStage.Inject(waveView, factory);

    strategyPage.page.AddComponent<UISimulationStageByStrategyGraphView>(strategyPage.chart, byStrategy);
    Dropdown& strategies = AddDropdown(strategyPage.header, "StrategyDropdown", theme, 420, 320);
    strategyPage.page.AddComponent<UIUpgradesSimulationStrategyDropdown>(strategies, simulation, byStrategy);
    Dropdown& strategyType = AddDropdown(strategyPage.header, "StagesLogTypeDropdown", theme, 60, 340);
    strategyPage.page.AddComponent<UIUpgradesSimulationStagesLogTypeDropdown>(strategyType, byStrategy);

    UISimulationCurveView& stageCurves = stagePage.chart.curveView;
    stagePage.page.AddComponent<UISimulationWaveByStageGraphView>(stagePage.chart, byStage);
    Dropdown& stages = AddDropdown(stagePage.header, "StageDropdown", theme, 420, 320);
    stagePage.page.AddComponent<UIUpgradesSimulationStageDropdown>(stages, simulation, byStage, waveView);
    Dropdown& stageType = AddDropdown(stagePage.header, "WavesLogTypeDropdown", theme, 60, 340);
    stagePage.page.AddComponent<UIUpgradesSimulationWavesLogTypeDropdown>(stageType, byStage);

    // The hover popup over the stage page's chart.
    RectTransform& popupRect = AddRectChild(stagePage.area.GetNode(), "UpgradesPopup");
    popupRect.SetAnchor({0, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta({kPopupWidth, kPopupHeight});
    Image& popupBack = popupRect.GetNode().AddComponent<Image>("ui/panel", ImageType::Sliced);
    popupBack.SetRaycastTarget(false);
    popupRect.SetDrawOrder(200);
    Text& popupTitle = AddLabel(popupRect.GetNode(), "Title", theme, "", 32);
    RectOf(popupTitle)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-32, 56})
        .SetAnchoredPosition({0, -16});
    Node& records = AddRectChild(popupRect.GetNode(), "Records").Stretch(16, 16, 16, 80).GetNode();
    records.AddComponent<Column>().SetSpacing(4).SetAlignment(Align::Start, Align::Start);
    auto& popup = popupRect.GetNode().AddComponent<UISimulationWaveByStageUpgradesPopup>(
        records, popupTitle, RecordTemplate(theme));
    stagePage.page.AddComponent<UISimulationWaveByStagePointListener>(stagePage.area, popupRect, popup,
                                                                      simulation, byStage, stageCurves);
    popupRect.GetNode().SetActive(false);

    // The tabs, evenly across the top; the stage page waits hidden.
    Node& tabBar = AddRectChild(charts, "Tabs")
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
    const std::pair<const char*, Node*> tabs[] = {{"By strategy", &strategyPage.page},
                                                  {"By stage", &stagePage.page}};
    for (const auto& [label, page] : tabs) {
        RectTransform& rect =
            AddRectChild(tabBar, std::string(label) == "By strategy" ? "StrategyTab" : "StageTab");
        Image& background = rect.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
        Button& button = rect.GetNode().AddComponent<Button>();
        UIButtonClick& click = rect.GetNode().AddComponent<UIButtonClick>(button);
        Text& text = AddLabel(rect.GetNode(), "Label", theme, label, 32);
        RectOf(text).Stretch(8, 4, 8, 4);
        buttons.push_back(&rect.GetNode().AddComponent<UISimulationTabButton>(
            *page, click, background, Color::Hex("#4fc3f7"), Color::Hex("#8a84b8")));
    }
    stagePage.page.SetActive(false);
    tabBar.AddComponent<UISimulationTabController>(std::move(buttons));

    // Hidden until the run has finished; the reveal shows every child but the stage page's popup, which
    // shows on hover, and the stage page, which its tab shows.
    // Laid out first, so the charts know their height while they wait.
    RebuildLayout(safe);
    for (std::size_t i = 0; i < charts.ChildCount(); ++i)
        charts.Child(i).SetActive(false);
}

}  // namespace quorvane
