/*
 * Builds the sandbox's widgets in code and runs them. Each Build function creates the child nodes
 * first and adds the component last, because the component holds references to those children. The
 * slider, count row and select row listen to their controls between OnEnabled and OnDisabled and
 * pass input on as their own events. The health bars take no input: the tracker gives each bar its
 * side, starts both from the units then in the repositories, and has them summed again at a fixed
 * interval until it is stopped or disabled.
 */
#include "tools/sandbox/ui_battle_simulation_elements.h"

#include "battle/units/base_unit.h"
#include "battle/units/unit_health_points.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "defs/units/unit_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "tools/sandbox/battle_simulation_config.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// The text starts empty and is no raycast target, so it can lie over a control without taking its
// taps. Long strings shrink to the rect instead of running out of it.
Text& AlignedText(Node& parent, std::string name, const Theme& theme, TextRole role, TextAlign align) {
    Text& text = kit::AddText(parent, std::move(name), theme, "", role);
    TextStyle style = text.Style();
    style.align = align;
    style.overflow = TextOverflow::ShrinkToFit;
    text.SetStyle(style);
    text.SetRaycastTarget(false);
    return text;
}

constexpr const char* kGoldFill = "ui/bar-fill?35a03a=d98b1c&6fd63c=f5b83a";

std::string OneDecimal(float value) {
    return fmt::format("{:.1f}", value);
}

}  // namespace

// The slider.

UISliderElement::UISliderElement(Slider& slider, Text& title, Text& currentValueText, Text& minValueText,
                                 Text& maxValueText)
    : _slider(slider),
      _title(title),
      _currentValueText(currentValueText),
      _minValueText(minValueText),
      _maxValueText(maxValueText) {}

// Needs min <= max, as std::clamp requires. The range and the step are set before the value, since
// HandleValueChanged snaps with _step. Listeners connected beforehand get one OnValueChanged from
// this call, even while the element is disabled, because the handler is called directly and not
// through the slider's event.
void UISliderElement::SetupInitialValue(std::string title, float current, float min, float max, float step) {
    _title.SetText(std::move(title));
    _slider.SetWholeNumbers(false);
    _slider.SetRange(min, max);
    _step = step;
    _slider.SetValue(std::clamp(current, min, max), false);
    HandleValueChanged(_slider.Value());
    _minValueText.SetText(OneDecimal(min));
    _maxValueText.SetText(OneDecimal(max));
}

// Multiples count from 0, not from the slider's minimum. With step 0.5, 1.3 gives 2.6 steps,
// rounded to 3, so 1.5; the halves 1.25 (2.5 steps) and 1.75 (3.5 steps) give 1.0 and 2.0. A step
// of 0 or less turns snapping off and avoids the division by zero.
float UISliderElement::Snap(float value, float step) {
    if (step <= 0)
        return value;
    // The default rounding mode takes an exact half to the even whole number.
    return step * std::nearbyint(value / step);
}

// The silent SetValue matters: this method is itself the listener of the slider's change event, so
// a notifying call would enter it again. Listeners receive the snapped number, not the raw drag
// position.
void UISliderElement::HandleValueChanged(float value) {
    const float snapped = Snap(value, _step);
    _slider.SetValue(snapped, false);
    _currentValueText.SetText(OneDecimal(snapped));
    OnValueChanged(snapped);
}

// While the element is disabled, slider changes are neither snapped nor passed on.
void UISliderElement::OnEnabled() {
    _changed = _slider.onValueChanged.Connect([this](float value) { HandleValueChanged(value); });
}

void UISliderElement::OnDisabled() {
    _changed.Disconnect();
}

UISliderElement& BuildSliderElement(Node& parent, std::string name, const Theme& theme) {
    RectTransform& rect = AddRectChild(parent, std::move(name));
    Node& node = rect.GetNode();
    Text& title = AlignedText(node, "Title", theme, TextRole::Label, TextAlign::Left);
    RectOf(title)
        .SetAnchors({0, 1}, {0.7f, 1})
        .SetPivot({0, 1})
        .SetSizeDelta({0, 50})
        .SetAnchoredPosition({0, 0});
    Text& current = AlignedText(node, "CurrentValue", theme, TextRole::Number, TextAlign::Right);
    RectOf(current)
        .SetAnchors({0.7f, 1}, {1, 1})
        .SetPivot({1, 1})
        .SetSizeDelta({0, 50})
        .SetAnchoredPosition({0, 0});

    // The track takes the taps and drags; its fill and handle follow the value.
    RectTransform& track = AddRectChild(node, "Track");
    // The anchors span the parent's width, so the size of -60 leaves the track 30 units short of
    // each side.
    track.SetAnchors({0, 0.5f}, {1, 0.5f})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({-60, 40})
        .SetAnchoredPosition({0, 0});
    track.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
    RectTransform& fillArea = AddRectChild(track.GetNode(), "FillArea").Stretch(5);
    RectTransform& fill = AddRectChild(fillArea.GetNode(), "Fill");
    // Fill and handle are no raycast targets, so a tap on them reaches the track, whose node
    // carries the Slider.
    fill.GetNode().AddComponent<Image>(kGoldFill, ImageType::Sliced).SetRaycastTarget(false);
    RectTransform& handleArea = AddRectChild(track.GetNode(), "HandleArea").Stretch();
    RectTransform& handle = AddRectChild(handleArea.GetNode(), "Handle");
    handle.SetSizeDelta({64, 64});
    handle.GetNode().AddComponent<Image>("ui/badge?f0484f=fff3d6").SetRaycastTarget(false);
    Slider& slider = track.GetNode().AddComponent<Slider>();
    slider.SetFill(&fill);
    slider.SetHandle(&handle);

    Text& min = AlignedText(node, "MinValue", theme, TextRole::Label, TextAlign::Left);
    RectOf(min)
        .SetAnchors({0, 0}, {0.5f, 0})
        .SetPivot({0, 0})
        .SetSizeDelta({0, 40})
        .SetAnchoredPosition({0, 0});
    Text& max = AlignedText(node, "MaxValue", theme, TextRole::Label, TextAlign::Right);
    RectOf(max)
        .SetAnchors({0.5f, 0}, {1, 0})
        .SetPivot({1, 0})
        .SetSizeDelta({0, 40})
        .SetAnchoredPosition({0, 0});
    return node.AddComponent<UISliderElement>(slider, title, current, min, max);
}

// The unit count row.

UIUnitAmountElement::UIUnitAmountElement(Text& unitTitleText, UIButtonClick& addUnitButtonClick,
                                         UIButtonClick& removeUnitButtonClick)
    : _unitTitleText(unitTitleText),
      _addUnitButtonClick(addUnitButtonClick),
      _removeUnitButtonClick(removeUnitButtonClick) {}

// Sets the row without raising OnUnitAmountChanged, so filling it from stored counts does not look
// like a user's change. The unit may be null; it is only handed back in the event.
void UIUnitAmountElement::Construct(std::string title, const UnitData* unit, int amount) {
    _unitTitle = std::move(title);
    _unitData = unit;
    _unitAmount = amount;
    Refresh();
}

void UIUnitAmountElement::Construct(const UnitData* unit, int amount) {
    Construct(unit != nullptr ? unit->Title() : std::string(), unit, amount);
}

// The count has no upper limit here. It is stored and shown before the event, so a listener that
// reads UnitAmount gets the new number.
void UIUnitAmountElement::AddUnit() {
    ++_unitAmount;
    Refresh();
    OnUnitAmountChanged(_unitData, _unitAmount);
}

// At 0 the tap is dropped without an event: from 1, the first tap raises 0 and a second raises
// nothing.
void UIUnitAmountElement::RemoveUnit() {
    if (_unitAmount <= 0)
        return;
    --_unitAmount;
    Refresh();
    OnUnitAmountChanged(_unitData, _unitAmount);
}

void UIUnitAmountElement::Refresh() {
    _unitTitleText.SetText(fmt::format("{0}: {1}", _unitTitle, _unitAmount));
}

void UIUnitAmountElement::OnEnabled() {
    _connections += _addUnitButtonClick.OnClick().Connect([this] { AddUnit(); });
    _connections += _removeUnitButtonClick.OnClick().Connect([this] { RemoveUnit(); });
}

void UIUnitAmountElement::OnDisabled() {
    _connections.Clear();
}

// Each button is 110 wide and sits 20 from its edge, so it ends at 130; the texts' side margins of
// 150 leave a gap of 20.
UIUnitAmountElement& BuildUnitAmountElement(Node& parent, std::string name, const Theme& theme,
                                            std::string side) {
    Image& panel = kit::AddPanel(parent, std::move(name), "ui/panel-paper");
    panel.SetRaycastTarget(false);
    Node& node = panel.GetNode();
    kit::ButtonParts remove =
        kit::AddButton(node, "RemoveUnitButton", theme, Ramp::Red, {110, 110}, "-", TextRole::Heading);
    remove.rect.SetAnchor({0, 0.5f}).SetPivot({0, 0.5f}).SetAnchoredPosition({20, 0});
    kit::ButtonParts add =
        kit::AddButton(node, "AddUnitButton", theme, Ramp::Green, {110, 110}, "+", TextRole::Heading);
    add.rect.SetAnchor({1, 0.5f}).SetPivot({1, 0.5f}).SetAnchoredPosition({-20, 0});
    Text& title = AlignedText(node, "UnitTitle", theme, TextRole::Heading, TextAlign::Center);
    RectOf(title).Stretch(150, 52, 150, 10);
    Text& unit = AlignedText(node, "SideUnit", theme, TextRole::Label, TextAlign::Center);
    // Starts from the style AlignedText has set, so centring and shrinking stay and only colour,
    // outline and shadow change.
    TextStyle ink = unit.Style();
    ink.color = theme.ink;
    ink.outline = 0;
    ink.dropShadow = 0;
    unit.SetStyle(ink);
    unit.SetText(std::move(side));
    RectOf(unit).Stretch(150, 24, 150, 82);
    UIButtonClick& removeClick = remove.rect.GetNode().AddComponent<UIButtonClick>(remove.button);
    UIButtonClick& addClick = add.rect.GetNode().AddComponent<UIButtonClick>(add.button);
    return node.AddComponent<UIUnitAmountElement>(title, addClick, removeClick);
}

// The select row.

UIUnitSelectElement::UIUnitSelectElement(Text& unitTitleText, UIButtonClick& selectButtonClick)
    : _unitTitleText(unitTitleText), _selectButtonClick(selectButtonClick) {}

// A null entry empties the title, and a click then raises null.
void UIUnitSelectElement::Construct(const UnitBattleSimulationData* entry) {
    _unitBattleSimulationData = entry;
    _unitTitleText.SetText(entry != nullptr ? entry->Title() : std::string());
}

// The lambda reads the entry at the time of the click, so Construct may be called again while
// enabled without reconnecting.
void UIUnitSelectElement::OnEnabled() {
    _click = _selectButtonClick.OnClick().Connect([this] { OnUnitSelectClicked(_unitBattleSimulationData); });
}

void UIUnitSelectElement::OnDisabled() {
    _click.Disconnect();
}

// The button's own label serves as the title, and the component sits on the button's node.
// Construct replaces the blank label.
UIUnitSelectElement& BuildUnitSelectElement(Node& parent, std::string name, const Theme& theme) {
    kit::ButtonParts button =
        kit::AddButton(parent, std::move(name), theme, Ramp::Blue, {760, 120}, " ", TextRole::Heading);
    return button.rect.GetNode().AddComponent<UIUnitSelectElement>(
        *button.label, button.rect.GetNode().AddComponent<UIButtonClick>(button.button));
}

// The health bars.

UIBattleSimulationHpSlider::UIBattleSimulationHpSlider(Slider& slider, Text& valueText,
                                                       UnitRepositoryFactory& repositories)
    : _slider(slider), _valueText(valueText), _repositories(repositories) {}

// Has to come before Initialize, which sums this side's units; until then the side is PLAYER.
void UIBattleSimulationHpSlider::Construct(UnitType side) {
    _unitType = side;
}

// A bar hides itself at the start unless Initialize has already run, so tracking begun before
// Start keeps its bar visible.
void UIBattleSimulationHpSlider::Start() {
    if (!_isInitialized)
        GetNode().SetActive(false);
}

// Health below 0 counts as 0, so one unit's overkill does not eat into the others: 30, -5 and 20
// sum to 50.
float UIBattleSimulationHpSlider::SideHealth(bool livingOnly) const {
    float total = 0;
    for (const BaseUnit* unit : _repositories.GetRepository(_unitType)->Units())
        if (!livingOnly || !unit->HealthPoints().IsDead())
            total += std::max(unit->HealthPoints().CurrentHealthPoints(), 0.0f);
    return total;
}

// The range is at least 1 wide, so a side without units still gets a valid one while its text
// reads "0 / 0". The flag is set before the node is activated, so a Start that follows does not
// hide the bar again.
void UIBattleSimulationHpSlider::Initialize() {
    _initialTotalHp = SideHealth(false);
    _isInitialized = true;
    _slider.SetRange(0, std::max(_initialTotalHp, 1.0f));
    Show(_initialTotalHp);
    GetNode().SetActive(true);
}

// A skipped update loses nothing, since each one sums the side afresh.
void UIBattleSimulationHpSlider::UpdateValue() {
    if (!GetNode().IsActiveInHierarchy())
        return;
    Show(SideHealth(true));
}

// Both numbers are rounded up, so a side with 0.3 health left reads 1 and not 0; 249.2 of 500
// reads "250 / 500". The bar itself gets the unrounded value.
void UIBattleSimulationHpSlider::Show(float value) {
    _slider.SetValue(value, false);
    _valueText.SetText(fmt::format("{:.0f} / {:.0f}", std::ceil(value), std::ceil(_initialTotalHp)));
}

void UIBattleSimulationHpSlider::Hide() {
    _isInitialized = false;
    GetNode().SetActive(false);
}

float UIBattleSimulationHpSlider::Value() const {
    return _slider.Value();
}

// Tells the bar's own switch, so it stays true under an inactive parent, where UpdateValue does
// nothing.
bool UIBattleSimulationHpSlider::IsShown() const {
    return GetNode().IsActiveSelf();
}

UIBattleSimulationHpTracker::UIBattleSimulationHpTracker(UIBattleSimulationHpSlider& defenderHpSlider,
                                                         UIBattleSimulationHpSlider& attackerHpSlider)
    : _defenderHpSlider(defenderHpSlider), _attackerHpSlider(attackerHpSlider) {}

// Must run before StartTracking, which walks the list filled here.
void UIBattleSimulationHpTracker::OnCreated() {
    _attackerHpSlider.Construct(UnitType::ENEMY);
    _defenderHpSlider.Construct(UnitType::PLAYER);
    _allSliders = {&_defenderHpSlider, &_attackerHpSlider};
}

// The units have to be in their repositories by now, as the totals are taken here. A repeated call
// keeps the first totals; new ones need StopTracking first.
void UIBattleSimulationHpTracker::StartTracking() {
    if (_isTracking)
        return;
    for (UIBattleSimulationHpSlider* slider : _allSliders)
        slider->Initialize();
    _isTracking = true;
    _untilUpdate = UpdateInterval;
}

void UIBattleSimulationHpTracker::StopTracking() {
    _isTracking = false;
    for (UIBattleSimulationHpSlider* slider : _allSliders)
        slider->Hide();
}

// Enabling the component again does not resume tracking; StartTracking has to be called.
void UIBattleSimulationHpTracker::OnDisabled() {
    StopTracking();
}

void UIBattleSimulationHpTracker::Update(float deltaTime) {
    if (!_isTracking)
        return;
    _untilUpdate -= deltaTime;
    if (_untilUpdate > 0)
        return;
    // Adding the interval instead of resetting to it carries the overshoot on: with 0.3 s left, a
    // 0.5 s frame gives -0.2, and the next update is due in 0.8 s. A frame longer than the
    // interval still updates once, and the rest is made up on the following frames.
    _untilUpdate += UpdateInterval;
    for (UIBattleSimulationHpSlider* slider : _allSliders)
        slider->UpdateValue();
}

UIBattleSimulationHpSlider& BuildHpSlider(Node& parent, std::string name, const Theme& theme,
                                          std::string label, std::string fill,
                                          UnitRepositoryFactory& repositories) {
    RectTransform& rect = AddRectChild(parent, std::move(name));
    Node& node = rect.GetNode();
    Text& title = AlignedText(node, "Label", theme, TextRole::Label, TextAlign::Left);
    title.SetText(std::move(label));
    RectOf(title)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0, 1})
        .SetSizeDelta({0, 44})
        .SetAnchoredPosition({8, 0});
    // The label is 44 high and the bar starts 48 below the top, which leaves 4 between them.
    RectTransform& well = AddRectChild(node, "Bar").Stretch(0, 0, 0, 48);
    well.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    RectTransform& track = AddRectChild(well.GetNode(), "Track").Stretch(5);
    RectTransform& fillRect = AddRectChild(track.GetNode(), "Fill");
    fillRect.GetNode().AddComponent<Image>(std::move(fill), ImageType::Sliced).SetRaycastTarget(false);
    Slider& slider = well.GetNode().AddComponent<Slider>();
    // Display only: the value comes from Show, never from a drag.
    slider.SetInteractable(false);
    slider.SetFill(&fillRect);
    Text& value = AlignedText(well.GetNode(), "Value", theme, TextRole::Number, TextAlign::Center);
    RectOf(value).Stretch(10, 2, 10, 2);
    return node.AddComponent<UIBattleSimulationHpSlider>(slider, value, repositories);
}

}  // namespace quorvane
