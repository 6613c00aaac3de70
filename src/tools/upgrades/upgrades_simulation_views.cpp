/*
 * Fills the chart pages from the finished run and passes the user's choices on to the graph
 * systems. Each part that shows results checks IsSimulationFinished when it starts and otherwise
 * relies on OnSimulationFinished, so it works whether the page opens before or after the end.
 * Choices travel as plain indices, which is why the option lists keep the order of the data behind
 * them. Hovering a curve point looks up the strategy by the curve's title, then the stage by the
 * graph's current index, and shows that log in the popup.
 */
#include "tools/upgrades/upgrades_simulation_views.h"

#include "battle/run/gameplay_simulation_settings.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/scene/node.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "tools/upgrades/upgrades_simulation_system.h"

#include <fmt/core.h>

namespace quorvane {
namespace {

// The options' first choice is UNITS_HEALTH_PERCENT, the charts' starting measurement.
constexpr int kStartingLogType = static_cast<int>(PowerLogType::UNITS_HEALTH_PERCENT);

// Guards the cast from a dropdown index to PowerLogType.
bool IsLogType(int index) {
    return index >= 0 && index < kPowerLogTypeCount;
}

}  // namespace

// An option's position equals its enum value, which lets OnChosen cast the index straight back.
// This needs the values to run from 0 without gaps.
std::vector<std::string> PowerLogTypeOptions() {
    std::vector<std::string> options;
    for (int i = 0; i < kPowerLogTypeCount; ++i)
        options.emplace_back(PowerLogTypeName(static_cast<PowerLogType>(i)));
    return options;
}

// --- wave labels ---

void UIWaveSimulationGraphElement::Construct(int index) {
    _waveText.SetText(std::to_string(index + 1));
}

void UIWaveSimulationGraphView::Start() {
    // The event is raised once per run, so a view that starts afterwards has to build its labels
    // at once.
    if (_upgradesSimulationSystem.IsSimulationFinished) {
        CreateAllElementsByStage(0);
        return;
    }
    _finished =
        _upgradesSimulationSystem.OnSimulationFinished.Connect([this] { CreateAllElementsByStage(0); });
}

// Replaces the whole row, since stages can differ in their number of waves. A count of 0 leaves
// the row empty.
void UIWaveSimulationGraphView::CreateAllElementsByStage(int stageIndex) {
    RemoveAllElements();
    const int count = GetWavesCount(stageIndex);
    for (int i = 0; i < count; ++i) {
        UIWaveSimulationGraphElement& element = _uiWaveSimulationGraphElement.make(_graphContainer);
        element.Construct(i);
        _uiElements.push_back(&element);
    }
}

void UIWaveSimulationGraphView::RemoveAllElements() {
    for (UIWaveSimulationGraphElement* element : _uiElements)
        element->GetNode().Destroy();
    // The pointers refer to components of the nodes just destroyed and must not be kept.
    _uiElements.clear();
}

int UIWaveSimulationGraphView::GetWavesCount(int stageIndex) const {
    return SimulatedWavesCount(_upgradesSimulationSystem, stageIndex);
}

// Falls back to the planned height while the container has no positive size, so the chart does not
// collapse to zero.
float UIWaveSimulationGraphView::GraphHeight() const {
    return _curveContainer.Size().y > 0 ? _curveContainer.Size().y : _curveContainer.PlannedSize().y;
}

// --- dropdowns ---

void UIUpgradesSimulationRunDropdown::Start() {
    // Options() is virtual, so this one Start serves both the strategy and the stage list.
    if (_upgradesSimulationSystem.IsSimulationFinished)
        _dropdown.SetOptions(Options());
    else
        _finished = _upgradesSimulationSystem.OnSimulationFinished.Connect(
            [this] { _dropdown.SetOptions(Options()); });
}

std::vector<std::string> UIUpgradesSimulationStrategyDropdown::Options() const {
    std::vector<std::string> options;
    // A null strategy still takes a place in the list; leaving it out would shift the index that
    // OnChosen passes on.
    for (const GameplaySimulationSettings* strategy : _upgradesSimulationSystem.Strategies())
        options.push_back(strategy != nullptr ? strategy->Title() : "Unknown");
    return options;
}

void UIUpgradesSimulationStrategyDropdown::OnChosen(int index) {
    _upgradesSimulationStageByStrategyGraphSystem.SetStrategyIndex(index);
}

std::vector<std::string> UIUpgradesSimulationStageDropdown::Options() const {
    std::vector<std::string> options;
    for (int i = 0; i < static_cast<int>(_upgradesSimulationSystem.SimulatedStages().size()); ++i)
        options.push_back(SimulatedStageName(_upgradesSimulationSystem, i));
    return options;
}

void UIUpgradesSimulationStageDropdown::OnChosen(int index) {
    // The graph is only told about a real change, while the labels below are rebuilt on every
    // choice.
    if (_upgradesSimulationWaveByStageGraphSystem.StageIndex() != index)
        _upgradesSimulationWaveByStageGraphSystem.SetStageIndex(index);
    _uiWaveSimulationGraphView.CreateAllElementsByStage(index);
}

void UIUpgradesSimulationLogTypeDropdown::Start() {
    // The measurements are known in advance, so this list does not wait for the run.
    _dropdown.SetOptions(PowerLogTypeOptions());
    _dropdown.SetValue(kStartingLogType, false);
}

void UIUpgradesSimulationLogTypeDropdown::OnChosen(int index) {
    if (IsLogType(index))
        _graphSystem.SetPowerLogType(static_cast<PowerLogType>(index));
}

// --- the hover popup ---

void UISimulationUpgradeRecordItem::Construct(int index, const BaseGameplayUpgrade& upgrade,
                                              bool isCurrentIndex) {
    _text.SetText(fmt::format("{}: {}", index + 1, UpgradeRecordName(upgrade.Name())));
    _icon.SetSprite(upgrade.Icon().name);
    // Works on a copy of the current style, so that everything except colour and font stays as it
    // was.
    TextStyle style = _text.Style();
    style.color = isCurrentIndex ? Color{0, 1, 0, 1} : Color{1, 1, 1, 1};
    style.font = isCurrentIndex ? "title" : "body";
    _text.SetStyle(style);
}

// Rebuilds the list at each hover. A wave with two upgrades gives two rows with the same number:
// for wave index 2 both begin with "3:", and both are highlighted when currentIndex is 2.
void UISimulationWaveByStageUpgradesPopup::Show(const StageLog& stageLog, const std::string& title,
                                                int currentIndex) {
    for (std::size_t i = 0; i < _upgradesContainer.ChildCount(); ++i)
        _upgradesContainer.Child(i).Destroy();
    // Emptied together with the container, because the items belong to the rows just destroyed.
    _items.clear();
    for (std::size_t wave = 0; wave < stageLog.WaveLogs.size(); ++wave)
        for (const BaseGameplayUpgrade* upgrade : stageLog.WaveLogs[wave].AppliedUpgrades) {
            if (upgrade == nullptr)
                continue;
            UISimulationUpgradeRecordItem& item =
                _uiSimulationWaveByStageStrategyTitleTemplate(_upgradesContainer);
            item.Construct(static_cast<int>(wave), *upgrade, static_cast<int>(wave) == currentIndex);
            _items.push_back(&item);
        }
    _titleText.SetText(title);
    GetNode().SetActive(true);
}

void UISimulationWaveByStageUpgradesPopup::Hide() {
    GetNode().SetActive(false);
}

void UISimulationWaveByStagePointListener::Start() {
    if (_upgradesSimulationSystem.IsSimulationFinished)
        Initialize();
}

void UISimulationWaveByStagePointListener::OnEnabled() {
    _connections += _upgradesSimulationSystem.OnSimulationFinished.Connect([this] { Initialize(); });
    _connections += _uiSimulationWaveByStageGraphView.OnPointPointerEntered.Connect(
        [this](UISimulationCurvePoint& point) { OnSimulationCurvePointEntered(point); });
    _connections += _uiSimulationWaveByStageGraphView.OnPointPointerExited.Connect(
        [this] { OnSimulationCurvePointExited(); });
}

// Keeps pointers into the system's own map instead of copying the logs. It is called once the run
// is over, when no further stage is being saved.
void UISimulationWaveByStagePointListener::Initialize() {
    // Needed before refilling, as emplace would keep an old entry of the same title.
    _stagesByStrategy.clear();
    for (const auto& [strategy, log] : _upgradesSimulationSystem.StagesByStrategy())
        _stagesByStrategy.emplace(strategy != nullptr ? strategy->Title() : "Unknown", &log);
}

void UISimulationWaveByStagePointListener::OnSimulationCurvePointEntered(
    const UISimulationCurvePoint& point) {
    const auto found = _stagesByStrategy.find(point.Title());
    // Without a log for this title or, below, for this stage, the popup is left as it is.
    if (found == _stagesByStrategy.end())
        return;
    const auto stage =
        found->second->StageByIndex.find(_upgradesSimulationWaveByStageGraphSystem.StageIndex());
    if (stage == found->second->StageByIndex.end())
        return;
    _popupRect.SetAnchoredPosition(GetPopupPosition(point));
    _uiSimulationWaveByStageUpgradesPopup.Show(stage->second, point.Title(), point.Index());
}

void UISimulationWaveByStagePointListener::OnSimulationCurvePointExited() {
    _uiSimulationWaveByStageUpgradesPopup.Hide();
}

// The offset is half the popup's width plus the gap, which places its centre. With a popup 300
// wide it is 150 + 50 = 200; on a chart 1000 wide a point at 700 puts the popup at 500, and one at
// 200 puts it at 400. A point exactly in the middle puts it to the right.
glm::vec2 UISimulationWaveByStagePointListener::GetPopupPosition(const UISimulationCurvePoint& point) const {
    const float offset = _popupRect.PlannedSize().x / 2 + POPUP_GAP;
    const float x = point.AnchoredPosition().x;
    const float middle = _rootCanvas.Size().x / 2;
    return {x > middle ? x - offset : x + offset, 0};
}

}  // namespace quorvane
