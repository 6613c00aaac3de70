/*
 * Builds the simulator's two chart pages and keeps them hidden until the run ends.
 * InstallUpgradesSimulationGraphs binds the data factory and both graph systems, so it has to come
 * first; BuildUpgradesSimulationCharts resolves them, lays out the nodes and hands both systems
 * one shared wave label view before it makes the page views, dropdowns and hover listener that use
 * them. At the end of the build the children of the chart root are switched off.
 * UpgradesChartsReveal, which sits on that root, switches them on again and hides what the scene
 * showed before.
 */
#include "app/scenes/upgrades_simulation_scene_interface.h"

#include "battle/waves/enemy_config.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/layout_pass.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "tools/economy/simulation_graph_widgets.h"
#include "tools/economy/simulation_page_frame.h"
#include "tools/economy/simulation_timeline_views.h"
#include "tools/upgrades/upgrades_simulation_config.h"
#include "tools/upgrades/upgrades_simulation_graphs.h"
#include "tools/upgrades/upgrades_simulation_system.h"
#include "tools/upgrades/upgrades_simulation_views.h"
#include "ui/kit/theme.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// The page geometry, in units of the 1920x1080 landscape canvas.
constexpr float kWaveRowHeight = 70;
// Together with kWaveRowHeight this lifts the chart area 100 units off the page's bottom: 70 for
// the wave labels and 30 of free space above them.
constexpr float kChartBottomMargin = 30;
constexpr float kStepWidth = 120;
constexpr float kPopupWidth = 460;
constexpr float kPopupHeight = 560;
// Nine records fit the popup: its list is 560 - 16 - 80 = 464 high, and nine rows of 44 with eight
// gaps of 4 take 428, while a tenth would bring them to 476.
constexpr float kRecordHeight = 44;

// The pages' shared frame and its pieces.
using namespace SimulationPageFrame;

// Shows the charts when the run has finished.
class UpgradesChartsReveal final : public Component {
  public:
    // The covered nodes are kept as plain pointers, so they must still exist when the run
    // finishes.
    UpgradesChartsReveal(UpgradesSimulationSystem& simulation, std::vector<Node*> covered)
        : _simulation(simulation), _covered(std::move(covered)) {}
    // Covers both orders of events: a run that ended before this component started is revealed at
    // once, as its finish event has already gone by, and a run still going is waited for.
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

// A page: header row, axis and legend columns, and the chart area between them above the wave row.
struct PageFrame {
    // References into the node tree, so a copied frame still names the same nodes.
    Node& page;
    Node& header;
    SimulationChartParts chart;
    RectTransform& area;
};

// Both pages are made here with the same margins, so their chart areas cover the same rectangle
// and a single row of wave labels can serve the two of them.
PageFrame AddPageFrame(Node& pages, std::string name, const Theme& theme) {
    SimulationPageFrame::Page page =
        SimulationPageFrame::AddPage(pages, std::move(name), theme, kWaveRowHeight + kChartBottomMargin);
    RectTransform& area = AddRectChild(page.page, "ChartArea");
    // The margins keep the area clear of the axis column on the left, the wave row below, the
    // legend on the right and the header above.
    area.SetPivot({0, 0}).Stretch(kAxisWidth, kWaveRowHeight + kChartBottomMargin, kLegendWidth,
                                  kHeaderHeight + kChartTopMargin);
    SimulationChartParts chart =
        SimulationGraphWidgets::AddChart({area.GetNode(), page.axis, page.legend, page.header}, theme);
    return {page.page, page.header, chart, area};
}

// The make function captures the theme by reference, so the theme must live for as long as the
// template is in use. The label's text starts out empty.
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

// Captures the theme by reference, as the wave label template does. Text and icon start without
// content; the record item made here receives both.
UISimulationUpgradeRecordItemTemplate RecordTemplate(const Theme& theme) {
    return [&theme](Node& parent) -> UISimulationUpgradeRecordItem& {
        RectTransform& rect = AddRectChild(parent, "Record");
        // 460 - 32 = 428, the popup's width less the 16 units its record list leaves free on
        // either side.
        rect.SetSize({kPopupWidth - 32, kRecordHeight});
        Image& icon = AddRectChild(rect.GetNode(), "Icon").GetNode().AddComponent<Image>();
        RectOf(icon).SetAnchors({0, 0.5f}, {0, 0.5f}).SetPivot({0, 0.5f}).SetSizeDelta({38, 38});
        icon.SetRaycastTarget(false);
        icon.SetPreserveAspect(true);
        Text& text = AddLabel(rect.GetNode(), "Text", theme, "", 26, TextAlign::Left);
        // The text begins 48 units in, past the 38 unit icon and a gap of 10.
        RectOf(text).Stretch(48, 0, 0, 0);
        return rect.GetNode().AddComponent<UISimulationUpgradeRecordItem>(text, icon);
    };
}

}  // namespace

void InstallUpgradesSimulationGraphs(di::Container& container) {
    container.Single<UpgradesSimulationGraphDataFactory>().FromMethod([](di::Container& c) {
        // Looked up when the factory is made and not when it is bound, so absent enemy data
        // surfaces as an error at that moment.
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
    // Gathered before the Charts node is added; taken later, the list would include Charts and the
    // reveal would hide the charts along with the old content.
    for (std::size_t i = 0; i < safe.ChildCount(); ++i)
        covered.push_back(&safe.Child(i));
    Node& charts = AddRectChild(safe, "Charts").Stretch().GetNode();
    charts.AddComponent<UpgradesChartsReveal>(simulation, std::move(covered));
    charts.AddComponent<SimulationHoverPointer>(container.Resolve<Platform>());
    RectOf(AddPlain(charts, "Backdrop", PageColor())).Stretch();

    // The wave labels, level with the chart areas.
    Node& waveRow = AddRectChild(charts, "WaveRow")
                        .SetAnchors({0, 0}, {1, 0})
                        .SetPivot({0, 0})
                        .SetSizeDelta({-(kAxisWidth + kLegendWidth), kWaveRowHeight})
                        .SetAnchoredPosition({kAxisWidth, 0})
                        .GetNode();
    RectOf(AddPlain(waveRow, "Back", PanelColor())).Stretch();
    Node& labels = AddRectChild(waveRow, "Labels").Stretch().GetNode();
    labels.AddComponent<Row>().SetAlignment(Align::Start, Align::Center);

    Node& pages = AddRectChild(charts, "Pages").Stretch(0, 0, 0, kTabHeight).GetNode();
    PageFrame strategyPage = AddPageFrame(pages, "StrategyPage", theme);
    PageFrame stagePage = AddPageFrame(pages, "StagePage", theme);
    // The view gets the strategy page's area only. The stage page's area has identical margins, so
    // the labels line up with both.
    auto& waveView = labels.AddComponent<UIWaveSimulationGraphView>(labels, strategyPage.area, simulation,
                                                                    WaveLabelTemplate(theme));
    // The wave view exists only once its nodes are built, so the graph systems receive it here by
    // hand and not from the container. This comes before the page views and dropdowns below, which
    // are given systems that already have their view and factory.
    byStrategy.Inject(waveView, factory);
    byStage.Inject(waveView, factory);

    strategyPage.page.AddComponent<UISimulationStageByStrategyGraphView>(strategyPage.chart, byStrategy);
    Dropdown& strategies = AddDropdown(strategyPage.header, "StrategyDropdown", theme, 420, 320);
    strategyPage.page.AddComponent<UIUpgradesSimulationStrategyDropdown>(strategies, simulation, byStrategy);
    Dropdown& strategyType = AddDropdown(strategyPage.header, "StagesLogTypeDropdown", theme, 60, 340);
    strategyPage.page.AddComponent<UIUpgradesSimulationLogTypeDropdown>(strategyType, byStrategy);

    UISimulationCurveView& stageCurves = stagePage.chart.curveView;
    stagePage.page.AddComponent<UISimulationWaveByStageGraphView>(stagePage.chart, byStage);
    Dropdown& stages = AddDropdown(stagePage.header, "StageDropdown", theme, 420, 320);
    stagePage.page.AddComponent<UIUpgradesSimulationStageDropdown>(stages, simulation, byStage, waveView);
    Dropdown& stageType = AddDropdown(stagePage.header, "WavesLogTypeDropdown", theme, 60, 340);
    stagePage.page.AddComponent<UIUpgradesSimulationLogTypeDropdown>(stageType, byStage);

    // The hover popup over the stage page's chart.
    RectTransform& popupRect = AddRectChild(stagePage.area.GetNode(), "UpgradesPopup");
    // The popup is a child of the stage page's chart area, so it disappears with the page when the
    // other tab is chosen.
    popupRect.SetAnchor({0, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta({kPopupWidth, kPopupHeight});
    Image& popupBack = popupRect.GetNode().AddComponent<Image>("ui/panel", ImageType::Sliced);
    // The background lets the pointer through, so an open popup's panel does not take the hover
    // away from the chart beneath it.
    popupBack.SetRaycastTarget(false);
    popupRect.SetDrawOrder(200);
    Text& popupTitle = AddLabel(popupRect.GetNode(), "Title", theme, "", 32);
    RectOf(popupTitle)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-32, 56})
        .SetAnchoredPosition({0, -16});
    // The 80 units left free at the top hold the title, which starts 16 down and is 56 high, so it
    // ends at 72.
    Node& records = AddRectChild(popupRect.GetNode(), "Records").Stretch(16, 16, 16, 80).GetNode();
    records.AddComponent<Column>().SetSpacing(4).SetAlignment(Align::Start, Align::Start);
    auto& popup = popupRect.GetNode().AddComponent<UISimulationWaveByStageUpgradesPopup>(
        records, popupTitle, RecordTemplate(theme));
    stagePage.page.AddComponent<UISimulationWaveByStagePointListener>(stagePage.area, popupRect, popup,
                                                                      simulation, byStage, stageCurves);
    // Hidden on its own, because the loop at the end reaches only the direct children of Charts.
    popupRect.GetNode().SetActive(false);

    // The tabs, evenly across the top; the stage page waits hidden.
    SimulationPageFrame::AddTabs(
        charts, theme,
        {{"StrategyTab", "By strategy", &strategyPage.page}, {"StageTab", "By stage", &stagePage.page}});

    // Hidden until the run has finished; the reveal shows every child but the stage page's popup, which
    // shows on hover, and the stage page, which its tab shows.
    // Laid out first, so the charts know their height while they wait.
    RebuildLayout(safe);
    // Charts itself stays active, as it carries the reveal component. The reveal has to run after
    // this loop: if it came earlier, the loop would hide the charts again and nothing would be
    // left to show them.
    for (std::size_t i = 0; i < charts.ChildCount(); ++i)
        charts.Child(i).SetActive(false);
}

}  // namespace quorvane
