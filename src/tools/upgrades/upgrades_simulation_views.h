/*
 * Declares components that hold references to widgets, the simulation system and the graph
 * systems, and own none of them, so all of these must outlive the components. Rows and labels come
 * from factory functions that attach them to a parent node; the views keep plain pointers to them
 * and drop these when they destroy the nodes. The label row also supplies the step width and
 * height that the charts draw with, which keeps curve points and labels aligned. The two dropdowns
 * of run results share a base class that decides when to fill them.
 */
#pragma once
// The upgrades simulator's chart pages: the row of wave labels under the charts (one label per wave, as wide
// as one x step), the dropdowns that choose a strategy, a stage and the charted measurement, and the hover
// popup of the stage page that lists, wave by wave, the upgrades the hovered strategy took in that stage
// with the hovered wave's in green. Everything waits for the end of the run, or finds it already over.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "tools/economy/simulation_graph_views.h"
#include "tools/upgrades/gameplay_logs.h"
#include "tools/upgrades/upgrades_simulation_graphs.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;
class Dropdown;
class Image;
class Node;
class RectTransform;
class Text;
class UIWaveSimulationGraphElement;
class UISimulationUpgradeRecordItem;

// Stands in for a prefab: the size is known without creating a label, so the step width is
// available before the first one exists.
struct UIWaveSimulationGraphElementTemplate {
    glm::vec2 size{0.0f};
    // Creates the label under the given parent and returns a reference, whose address the view
    // keeps until it destroys the label's node.
    std::function<UIWaveSimulationGraphElement&(Node& parent)> make;
};
using UISimulationUpgradeRecordItemTemplate = std::function<UISimulationUpgradeRecordItem&(Node& parent)>;

// One label of the row. Construct takes an index from 0 and shows it from 1, so index 0 reads "1".
class UIWaveSimulationGraphElement : public Component {
  public:
    explicit UIWaveSimulationGraphElement(Text& waveText) : _waveText(waveText) {}
    // The wave's number, from 1.
    void Construct(int index);
    const Text& WaveText() const { return _waveText; }

  private:
    Text& _waveText;
};

// Builds the label row and at the same time answers the charts' questions about geometry through
// IWaveGraphGeometry.
class UIWaveSimulationGraphView : public Component, public IWaveGraphGeometry {
  public:
    UIWaveSimulationGraphView(Node& graphContainer, RectTransform& curveContainer,
                              UpgradesSimulationSystem& upgradesSimulationSystem,
                              UIWaveSimulationGraphElementTemplate uiWaveSimulationGraphElement)
        : _graphContainer(graphContainer),
          _curveContainer(curveContainer),
          _upgradesSimulationSystem(upgradesSimulationSystem),
          _uiWaveSimulationGraphElement(std::move(uiWaveSimulationGraphElement)) {}

    void Start() override;
    // Can be called again for another stage at any time; the old labels are removed first.
    void CreateAllElementsByStage(int stageIndex);
    void RemoveAllElements();
    int GetWavesCount(int stageIndex) const;
    // The pointers stay valid only until the next CreateAllElementsByStage or RemoveAllElements.
    const std::vector<UIWaveSimulationGraphElement*>& Elements() const { return _uiElements; }

    // Taken from the template, not from a live label, so it holds even while the row is empty.
    float StepWidth() const override { return _uiWaveSimulationGraphElement.size.x; }
    float GraphHeight() const override;

  private:
    Node& _graphContainer;
    // Only measured, for GraphHeight; the labels go under _graphContainer.
    RectTransform& _curveContainer;
    UpgradesSimulationSystem& _upgradesSimulationSystem;
    UIWaveSimulationGraphElementTemplate _uiWaveSimulationGraphElement;
    // Not owning: each label belongs to its node and goes with it.
    std::vector<UIWaveSimulationGraphElement*> _uiElements;
    // Connected only if the view started before the run had finished.
    Connection _finished;
};

// The names of the measurements, in value order.
std::vector<std::string> PowerLogTypeOptions();

// A dropdown of what the run played, filled once the run has finished.
class UIUpgradesSimulationRunDropdown : public UISimulationDropdown {
  public:
    void Start() override;
    // The handler captures this, so it must not stay connected once the dropdown is destroyed.
    void OnDestroyed() override { _finished.Disconnect(); }

  protected:
    UIUpgradesSimulationRunDropdown(Dropdown& modeDropdown,
                                    UpgradesSimulationSystem& upgradesSimulationSystem)
        : UISimulationDropdown(modeDropdown), _upgradesSimulationSystem(upgradesSimulationSystem) {}
    // Called once the run has finished. The order of the names must match the index that the
    // subclass's OnChosen receives.
    virtual std::vector<std::string> Options() const = 0;

    UpgradesSimulationSystem& _upgradesSimulationSystem;

  private:
    Connection _finished;
};

// Offers the strategies that have saved results, in the order of the system's Strategies(), and
// hands the chosen position to the stage-by-strategy graph.
class UIUpgradesSimulationStrategyDropdown final : public UIUpgradesSimulationRunDropdown {
  public:
    UIUpgradesSimulationStrategyDropdown(Dropdown& modeDropdown,
                                         UpgradesSimulationSystem& upgradesSimulationSystem,
                                         UpgradesSimulationStageByStrategyGraphSystem& graphSystem)
        : UIUpgradesSimulationRunDropdown(modeDropdown, upgradesSimulationSystem),
          _upgradesSimulationStageByStrategyGraphSystem(graphSystem) {}

  private:
    std::vector<std::string> Options() const override;
    void OnChosen(int index) override;

    UpgradesSimulationStageByStrategyGraphSystem& _upgradesSimulationStageByStrategyGraphSystem;
};

// Offers every simulated stage. A choice changes two things, the graph's stage and the label row,
// so this class holds references to both.
class UIUpgradesSimulationStageDropdown final : public UIUpgradesSimulationRunDropdown {
  public:
    UIUpgradesSimulationStageDropdown(Dropdown& modeDropdown,
                                      UpgradesSimulationSystem& upgradesSimulationSystem,
                                      UpgradesSimulationWaveByStageGraphSystem& graphSystem,
                                      UIWaveSimulationGraphView& uiWaveSimulationGraphView)
        : UIUpgradesSimulationRunDropdown(modeDropdown, upgradesSimulationSystem),
          _upgradesSimulationWaveByStageGraphSystem(graphSystem),
          _uiWaveSimulationGraphView(uiWaveSimulationGraphView) {}

  private:
    std::vector<std::string> Options() const override;
    void OnChosen(int index) override;

    UpgradesSimulationWaveByStageGraphSystem& _upgradesSimulationWaveByStageGraphSystem;
    // Rebuilt on each choice, because the number of labels follows the stage's waves.
    UIWaveSimulationGraphView& _uiWaveSimulationGraphView;
};

// The measurement a page's chart shows.
class UIUpgradesSimulationLogTypeDropdown final : public UISimulationDropdown {
  public:
    UIUpgradesSimulationLogTypeDropdown(Dropdown& modeDropdown,
                                        BaseUpgradesSimulationGraphSystem& graphSystem)
        : UISimulationDropdown(modeDropdown), _graphSystem(graphSystem) {}
    // Replaces the base behaviour completely: the options are fixed, so there is no connection to
    // the run.
    void Start() override;

  private:
    // An index outside the known measurements is ignored.
    void OnChosen(int index) override;

    // Held by its base type, so the same dropdown serves the strategy page and the stage page.
    BaseUpgradesSimulationGraphSystem& _graphSystem;
};

// One row of the popup, standing for a single upgrade and not for a whole wave.
class UISimulationUpgradeRecordItem : public Component {
  public:
    UISimulationUpgradeRecordItem(Text& text, Image& icon) : _text(text), _icon(icon) {}
    // "{wave}: {name}", green and bold for the hovered wave.
    void Construct(int index, const BaseGameplayUpgrade& upgrade, bool isCurrentIndex);
    const Text& GetText() const { return _text; }

  private:
    Text& _text;
    Image& _icon;
};

// Shows one stage log at a time. Waves without upgrades add no row, so the numbers may jump, for
// example from 1 to 3.
class UISimulationWaveByStageUpgradesPopup : public Component {
  public:
    UISimulationWaveByStageUpgradesPopup(Node& upgradesContainer, Text& titleText,
                                         UISimulationUpgradeRecordItemTemplate recordTemplate)
        : _upgradesContainer(upgradesContainer),
          _titleText(titleText),
          _uiSimulationWaveByStageStrategyTitleTemplate(std::move(recordTemplate)) {}
    // currentIndex is the wave's index from 0; a value that matches no wave simply highlights
    // nothing.
    void Show(const StageLog& stageLog, const std::string& title, int currentIndex);
    // Only deactivates the node. The rows stay until the next Show replaces them.
    void Hide();
    const std::vector<UISimulationUpgradeRecordItem*>& Items() const { return _items; }

  private:
    // Reserved for the popup's rows, as Show destroys every child it finds here.
    Node& _upgradesContainer;
    Text& _titleText;
    // Despite its name it makes the upgrade rows; the title is the separate _titleText.
    UISimulationUpgradeRecordItemTemplate _uiSimulationWaveByStageStrategyTitleTemplate;
    std::vector<UISimulationUpgradeRecordItem*> _items;
};

// Connects curve hovering with the popup: it translates a point's title and index into a stage log
// and a wave, and places the popup beside the point.
class UISimulationWaveByStagePointListener : public Component {
  public:
    // Distance between the point and the near edge of the popup, in the chart's units.
    static constexpr float POPUP_GAP = 50;

    UISimulationWaveByStagePointListener(RectTransform& chartArea, RectTransform& popupRect,
                                         UISimulationWaveByStageUpgradesPopup& popup,
                                         UpgradesSimulationSystem& upgradesSimulationSystem,
                                         UpgradesSimulationWaveByStageGraphSystem& graphSystem,
                                         UISimulationCurveView& curveView)
        : _rootCanvas(chartArea),
          _popupRect(popupRect),
          _uiSimulationWaveByStageUpgradesPopup(popup),
          _upgradesSimulationSystem(upgradesSimulationSystem),
          _upgradesSimulationWaveByStageGraphSystem(graphSystem),
          _uiSimulationWaveByStageGraphView(curveView) {}

    // Covers a page opened after the run; the event connected in OnEnabled covers one opened
    // before its end.
    void Start() override;
    void OnEnabled() override;
    // Drops the run and pointer connections together. OnEnabled makes them anew, so enabling the
    // component again does not double the handlers.
    void OnDisabled() override { _connections.Clear(); }

    // The strategies by title; of two with one title, the first run.
    void Initialize();
    // The point's title selects the strategy and its index the wave; the stage comes from the
    // graph system at the moment of hovering.
    void OnSimulationCurvePointEntered(const UISimulationCurvePoint& point);
    void OnSimulationCurvePointExited();
    // Beside the point, on the side that faces the middle of the chart.
    glm::vec2 GetPopupPosition(const UISimulationCurvePoint& point) const;

  private:
    // The chart area given to the constructor; half its width decides on which side the popup
    // appears.
    RectTransform& _rootCanvas;
    RectTransform& _popupRect;
    UISimulationWaveByStageUpgradesPopup& _uiSimulationWaveByStageUpgradesPopup;
    // Points into the simulation system's results, so it must not be used after that system is
    // gone.
    std::map<std::string, const StrategyLog*> _stagesByStrategy;
    UpgradesSimulationSystem& _upgradesSimulationSystem;
    UpgradesSimulationWaveByStageGraphSystem& _upgradesSimulationWaveByStageGraphSystem;
    // Source of the enter and exit events; nothing is drawn through it here.
    UISimulationCurveView& _uiSimulationWaveByStageGraphView;
    Connections _connections;
};

using UISimulationStageByStrategyGraphView =
    UISimulationGraphPageView<UpgradesSimulationStageByStrategyGraphSystem>;
using UISimulationWaveByStageGraphView = UISimulationGraphPageView<UpgradesSimulationWaveByStageGraphSystem>;

}  // namespace quorvane
