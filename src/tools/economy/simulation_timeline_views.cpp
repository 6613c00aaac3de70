/*
 * Fills the simulator's timeline and switches its page tabs. Once the simulation has finished, the
 * graph view walks the recorded snapshots and makes a column for each, then adds its time marker
 * and lets the header view add the level and feature marks. Day, session and highest level are
 * remembered from one column to the next, so the records must be visited in order. A tab reports
 * its activation by an event, and the controller then closes the tab that was open before.
 */
#include "tools/economy/simulation_timeline_views.h"

#include "defs/features/feature_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/features/feature_item.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_snapshot.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

namespace quorvane {

void UISimulationGraphElement::Construct(int index, const SimulationSnapshot& simulationSnapshot) {
    // Stage and attempt are shown counted from one; day and session further down are shown as they
    // are stored.
    _parts.stageText.SetText(
        fmt::format("St. {} ({})", simulationSnapshot.StageIndex + 1, simulationSnapshot.Attempt + 1));
    _parts.stageText.SetColor(simulationSnapshot.IsVictory ? _parts.victoryColor : _parts.defeatColor);
    const TimeSpan duration = simulationSnapshot.Duration;
    _parts.durationText.SetText(
        fmt::format("{:02}:{:02}:{:02}", duration.Hours(), duration.Minutes(), duration.Seconds()));
    _parts.dayText.SetText(fmt::format("D{}_S{}", simulationSnapshot.Day, simulationSnapshot.SessionIndex));
    _parts.indexText.SetText(std::to_string(index));
}

void UISimulationGraphElement::DisplayDayShift() {
    _parts.dayShift.SetActive(true);
}

void UISimulationGraphElement::DisplaySessionShift() {
    _parts.sessionShift.SetActive(true);
}

void UISimulationLevelElement::Construct(int level) {
    _levelText.SetText(fmt::format("Lv. {}", level));
}

void UISimulationFeatureElement::Construct(const std::string& icon) {
    _icon.SetSprite(icon);
}

void UISimulationFeatureView::Construct(const std::vector<FeatureItem*>& features) {
    for (const FeatureItem* feature : features) {
        if (feature == nullptr)
            continue;
        UISimulationFeatureElement& element = _uiSimulationFeatureTemplate(GetNode());
        element.Construct(feature->Data().Icon().name);
        _elements.push_back(&element);
    }
}

void UISimulationGraphHeaderView::SetupElement(const SimulationSnapshot& simulationSnapshot, Node& parent) {
    AddPlayerLevelElement(simulationSnapshot, parent);
    AddFeatureUnlockElement(simulationSnapshot, parent);
}

void UISimulationGraphHeaderView::AddPlayerLevelElement(const SimulationSnapshot& simulationSnapshot,
                                                        Node& parent) {
    // The remembered level starts at -1, so level index 0 already passes on the first column.
    // Indexes 0, 0, 1, 3 mark the first, third and fourth columns with Lv. 1, Lv. 2 and Lv. 4.
    if (simulationSnapshot.PlayerLevel <= _previousPlayerLevel)
        return;
    _uiSimulationLevelTemplate(parent).Construct(simulationSnapshot.PlayerLevel + 1);
    _previousPlayerLevel = simulationSnapshot.PlayerLevel;
}

void UISimulationGraphHeaderView::AddFeatureUnlockElement(const SimulationSnapshot& simulationSnapshot,
                                                          Node& parent) {
    if (simulationSnapshot.UnlockedFeatures.empty())
        return;
    _uiSimulationFeatureTemplate(parent).Construct(simulationSnapshot.UnlockedFeatures);
}

void UISimulationGraphView::Start() {
    // The simulation may already be over when this component starts, and waiting for its event
    // could then be in vain, so the columns are built at once. Otherwise the build waits for the
    // event.
    if (_gameSimulationSystem.IsSimulationFinished()) {
        SetupSnapshotElements();
        return;
    }
    _finished = const_cast<GameSimulationSystem&>(_gameSimulationSystem).OnSimulationFinished.Connect([this] {
        _finished.Disconnect();
        SetupSnapshotElements();
    });
}

void UISimulationGraphView::SetupSnapshotElements() {
    _currentDay = 0;
    _currentSession = 0;
    const std::vector<SimulationSnapshot>& records = _gameSimulationSystem.SnapshotRecords();
    for (std::size_t i = 0; i < records.size(); ++i)
        SetupGraphElement(records[i], static_cast<int>(i));
}

void UISimulationGraphView::SetupGraphElement(const SimulationSnapshot& simulationSnapshot, int index) {
    UISimulationGraphElement& element = _graphElementTemplate.make(_graphContainer);
    element.GetNode().SetName("Column" + std::to_string(index));
    element.Construct(index, simulationSnapshot);
    DisplayTimeShift(simulationSnapshot, element);
    _uiSimulationGraphHeaderView.SetupElement(simulationSnapshot, element.GetNode());
    _elements.push_back(&element);
}

void UISimulationGraphView::DisplayTimeShift(const SimulationSnapshot& simulationSnapshot,
                                             UISimulationGraphElement& uiElementInstance) {
    // A new day takes precedence over a new session, so a column gets one marker at most: the
    // records (day 0, session 0), (0, 1), (1, 0) get no marker, a session marker and a day marker.
    // The comparison starts from day 0, session 0.
    if (simulationSnapshot.Day != _currentDay)
        uiElementInstance.DisplayDayShift();
    else if (simulationSnapshot.SessionIndex != _currentSession)
        uiElementInstance.DisplaySessionShift();
    _currentDay = simulationSnapshot.Day;
    _currentSession = simulationSnapshot.SessionIndex;
}

float UISimulationGraphView::GraphHeight() const {
    // A container that has not been laid out yet can report no height, so the planned size stands
    // in for it.
    const float laidOut = _curveContainer.Size().y;
    return laidOut > 0 ? laidOut : _curveContainer.PlannedSize().y;
}

void UISimulationTabButton::Start() {
    _click = _buttonClick.OnClick().Connect([this] { Activate(); });
}

void UISimulationTabButton::Activate() {
    _contentContainer.SetActive(true);
    // The open tab's button stays unclickable until Deactivate turns it back on.
    _buttonClick.SetInteractable(false);
    _background.SetColor(_focusColor);
    OnActivated.Raise(*this);
}

void UISimulationTabButton::Deactivate() {
    _contentContainer.SetActive(false);
    _buttonClick.SetInteractable(true);
    _background.SetColor(_closedColor);
}

void UISimulationTabController::Start() {
    if (_tabButtons.empty())
        return;
    // The buttons are connected before the first one is activated; otherwise the controller would
    // miss that event and would not know which tab to close at the next click.
    for (UISimulationTabButton* button : _tabButtons)
        _connections += button->OnActivated.Connect([this](UISimulationTabButton& b) { OnTabActivated(b); });
    _tabButtons.front()->Activate();
}

void UISimulationTabController::OnTabActivated(UISimulationTabButton& tabButton) {
    // Without this check, activating the open tab again would close the page it has just shown.
    if (&tabButton == _previousTabButton)
        return;
    if (_previousTabButton != nullptr)
        _previousTabButton->Deactivate();
    _previousTabButton = &tabButton;
}

void RectTransformDuplicate::Start() {
    _rectTransform = &RectOf(*this);
}

void RectTransformDuplicate::Copy() {
    // Nothing is copied before Start has stored the own rectangle or when the handle yields no
    // target; the rectangle then keeps its last values.
    RectTransform* target = _target.Get();
    if (target == nullptr || _rectTransform == nullptr)
        return;
    _rectTransform->SetAnchors(target->AnchorMin(), target->AnchorMax());
    _rectTransform->SetAnchoredPosition(target->AnchoredPosition());
    _rectTransform->SetSizeDelta(target->SizeDelta());
}

}  // namespace quorvane
