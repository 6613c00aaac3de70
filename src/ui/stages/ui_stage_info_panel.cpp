/*
 * Shows a long list of stages through a small pool of rows. OnShow takes the current mode and
 * calls Rebuild, which sizes the content, picks the selection, scrolls to it and binds the rows;
 * after that, scrolling rebinds only rows whose stage has changed. A stage's row is its index
 * modulo the pool size. Clicks lead to SelectStage, which passes the choice on to the stage
 * system.
 */
#include "ui/stages/ui_stage_info_panel.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/ui_confirmation_popup.h"
#include "ui/stages/ui_stage_chest_group_element.h"
#include "ui/stages/ui_stage_mode_tab_pair.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace quorvane {

// The base is initialised first, so it reads the close button and background before parts is moved
// from.
UIStageInfoPanel::UIStageInfoPanel(Parts parts, StageSystem& stageSystem, StageChestSystem& stageChestSystem)
    : UIBasePopup(parts.closeButton, parts.background),
      _parts(std::move(parts)),
      _stageSystem(stageSystem),
      _stageChestSystem(stageChestSystem) {}

void UIStageInfoPanel::OnShow() {
    UIBasePopup::OnShow();
    if (_parts.goToStageButton != nullptr)
        _connections += _parts.goToStageButton->OnClick().Connect([this] { GoToStage(); });
    if (_parts.tabPair != nullptr)
        _connections +=
            _parts.tabPair->OnModeSelected.Connect([this](StageModeType mode) { OnModeSelected(mode); });
    _connections += _stageChestSystem.OnChestStateChanged.Connect([this] { OnChestStateChanged(); });
    _connections += _parts.scrollRect.onScrolled.Connect([this](glm::vec2) { RefreshVisibleRows(false); });
    _displayedModeType = _stageSystem.CurrentModeType();
    Rebuild(_displayedModeType);
    OnElementsCreated();
}

void UIStageInfoPanel::OnHide() {
    // The row clicks are not cleared here: pooled rows survive a hide, and EnsurePool connects
    // each one only when it is made.
    _connections.Clear();
    _selectedStageIndex = -1;
    _snapNextFrame = false;
    UIBasePopup::OnHide();
}

void UIStageInfoPanel::Rebuild(StageModeType mode) {
    _stageCount = std::max(0, _stageChestSystem.GetUnlockedStageCount(mode));
    // There is one gap fewer than rows, so one spacing comes off: three rows of 330 take 40 + 3 *
    // 360 - 30 + 60 = 1150.
    const float height =
        std::max(0.0f, _paddingTop + Step() * static_cast<float>(_stageCount) - _spacing + _paddingBottom);
    _parts.content.SetSizeDelta({_parts.content.SizeDelta().x, height});
    // Laid out now: a popup hidden until this moment has no size yet.
    RebuildLayout(_parts.scrollRect.GetNode());
    // The inner max keeps the clamp's bounds in order for an empty list; index 0 then fails
    // ApplySelection's range check and the selection becomes -1.
    ApplySelection(
        std::clamp(_stageSystem.GetModeData(mode).SelectedStageIndex, 0, std::max(0, _stageCount - 1)));
    // Scrolled before the rows are refreshed, since the scroll position decides which stages get a
    // row.
    Snap();
    RefreshVisibleRows(true);
    RefreshTabAlerts();
    _snapNextFrame = true;
}

void UIStageInfoPanel::LateUpdate(float) {
    if (!_snapNextFrame)
        return;
    _snapNextFrame = false;
    Snap();
    RefreshVisibleRows(false);
    // The tabs follow the mode once they are shown, which may be after this panel.
    RefreshTabAlerts();
}

// Enough rows to fill the viewport with one more above and below. The viewport's size is the last
// layout's; a show lays the panel out before it asks.
void UIStageInfoPanel::EnsurePool() {
    const float viewport = _parts.scrollRect.GetNode().GetComponent<RectTransform>()->Size().y;
    // A viewport of 1000 with a step of 360 needs 3 rows to fill it, plus 2, so 5.
    const auto needed = static_cast<std::size_t>(std::max(0.0f, std::ceil(viewport / Step()))) + 2;
    while (_pooledElements.size() < needed) {
        UIStageChestGroupElement& row = _parts.createRow(_parts.content.GetNode());
        Node& node = row.GetNode();
        node.SetName(node.Name() + "_" + std::to_string(_pooledElements.size()));
        // Stretched across the content with 20 units free on each side and hung from its top edge,
        // so Bind can place a row by RowTop alone.
        node.GetComponent<RectTransform>()
            ->SetAnchors({0, 1}, {1, 1})
            .SetPivot({0.5f, 1})
            .SetSizeDelta({-40, _parts.rowHeight});
        _rowClicks += row.OnGroupSelected.Connect([this](int stageIndex) { OnGroupClicked(stageIndex); });
        node.SetActive(false);
        _pooledElements.push_back(&row);
        // A new pool size changes the modulo that maps stages to rows, so every row has to be
        // bound again.
        _poolGrew = true;
    }
}

void UIStageInfoPanel::RefreshVisibleRows(bool force) {
    EnsurePool();
    const int pool = static_cast<int>(_pooledElements.size());
    const float scrolled = _parts.content.AnchoredPosition().y;
    // At a scroll of 800, floor((800 - 40) / 360) makes index 2 the first. The upper bound keeps
    // the whole pool in use at the end of the list: 100 stages and 5 rows stop at 95.
    const int first = std::clamp(static_cast<int>(std::floor((scrolled - _paddingTop) / Step())), 0,
                                 std::max(0, _stageCount - pool));
    for (int i = 0; i < pool; ++i) {
        const int stage = first + i;
        // Consecutive stages never share a row within one pass. With 5 rows, moving from stages
        // 2-6 to 3-7 rebinds only row 2, from stage 2 to stage 7.
        UIStageChestGroupElement& row = *_pooledElements[static_cast<std::size_t>(stage % pool)];
        if (stage >= _stageCount) {
            row.GetNode().SetActive(false);
            continue;
        }
        // The index alone can't tell the modes apart, so Rebuild forces the binding: stage 2 of
        // the other mode would look already bound.
        if (!row.GetNode().IsActiveSelf() || force || _poolGrew || row.StageIndex() != stage)
            Bind(row, stage);
    }
    _poolGrew = false;
}

void UIStageInfoPanel::Bind(UIStageChestGroupElement& row, int stageIndex) {
    Node& node = row.GetNode();
    node.SetActive(true);
    // Positions run downwards from the content's top, so they are negative: index 2 sits at -760
    // with rows of 330.
    node.GetComponent<RectTransform>()->SetAnchoredPosition({0, -RowTop(stageIndex)});
    row.Construct(stageIndex, _displayedModeType, _stageSystem.GetStageData(_displayedModeType, stageIndex),
                  _stageChestSystem.GetChestsByStageIndex(_displayedModeType, stageIndex), _stageChestSystem,
                  _stageSystem);
    row.SetSelected(stageIndex == _selectedStageIndex);
}

// The selected row's bottom at the viewport's bottom, as far as the content reaches.
void UIStageInfoPanel::Snap() {
    if (_selectedStageIndex < 0)
        return;
    RebuildLayout(_parts.scrollRect.GetNode());
    const float viewport = _parts.scrollRect.GetNode().GetComponent<RectTransform>()->Size().y;
    const float content = _parts.content.SizeDelta().y;
    // Nothing to scroll, and the division below needs content taller than the viewport.
    if (content <= viewport)
        return;
    // Ten rows of 330 make a content of 3670. In a viewport of 1000, index 5 gives 1840 + 330 + 60
    // - 1000 = 1230, and 1 - 1230 / 2670 is about 0.54, where 1 is the top. Early stages give a
    // negative offset, which the clamp holds at the top.
    const float bottom = RowTop(_selectedStageIndex) + _parts.rowHeight + _paddingBottom - viewport;
    const float normalised = std::clamp(1.0f - bottom / (content - viewport), 0.0f, 1.0f);
    _parts.scrollRect.SetNormalizedPosition({_parts.scrollRect.NormalizedPosition().x, normalised});
}

void UIStageInfoPanel::OnModeSelected(StageModeType mode) {
    if (mode == _displayedModeType)
        return;
    _displayedModeType = mode;
    _stageSystem.SetMode(mode);
    _parts.scrollRect.StopMovement();
    // Snap leaves the position alone when the content fits the viewport, so an offset from the
    // longer list of the other mode would remain.
    _parts.content.SetAnchoredPosition({_parts.content.AnchoredPosition().x, 0});
    Rebuild(mode);
}

void UIStageInfoPanel::OnChestStateChanged() {
    // Hidden rows can be skipped, because RefreshVisibleRows binds them afresh before they show
    // again.
    for (UIStageChestGroupElement* row : _pooledElements)
        if (row->GetNode().IsActiveSelf())
            row->RefreshState();
    RefreshTabAlerts();
}

void UIStageInfoPanel::RefreshTabAlerts() {
    if (_parts.tabPair == nullptr)
        return;
    // A tab that is on gets no mark, as its rows are already in the list.
    if (_parts.normalModeTabAlert != nullptr)
        _parts.normalModeTabAlert->SetActive(!_parts.tabPair->NormalTab().IsOn() &&
                                             _stageChestSystem.HasUnclaimedReward(StageModeType::NORMAL));
    if (_parts.hardModeTabAlert != nullptr)
        _parts.hardModeTabAlert->SetActive(!_parts.tabPair->HardTab().IsOn() &&
                                           _parts.tabPair->IsHardUnlocked() &&
                                           _stageChestSystem.HasUnclaimedReward(StageModeType::HARD));
}

void UIStageInfoPanel::ApplySelection(int stageIndex) {
    // An index outside the list becomes -1, which matches no bound row.
    _selectedStageIndex = stageIndex >= 0 && stageIndex < _stageCount ? stageIndex : -1;
    for (UIStageChestGroupElement* row : _pooledElements)
        if (row->GetNode().IsActiveSelf())
            row->SetSelected(row->StageIndex() == _selectedStageIndex);
    if (_parts.goToStageText != nullptr)
        _parts.goToStageText->SetText(fmt::format("Go to Stage {0}", stageIndex + 1));
}

void UIStageInfoPanel::SelectStage(int stageIndex) {
    ApplySelection(stageIndex);
    // SetSelectedStageIndex takes no mode, so an index from a list of another mode is kept to the
    // panel.
    if (_selectedStageIndex >= 0 && _displayedModeType == _stageSystem.CurrentModeType())
        _stageSystem.SetSelectedStageIndex(_selectedStageIndex);
}

// Moves only the highlight and the button's text; the stage system is not told and the list does
// not scroll.
void UIStageInfoPanel::SelectGroupByStageIndex(int stageIndex) {
    ApplySelection(std::clamp(stageIndex, 0, std::max(0, _stageCount - 1)));
}

// The newest stage, or the one already chosen, is taken at once; an older one is asked about first.
void UIStageInfoPanel::OnGroupClicked(int stageIndex) {
    const bool hard = _displayedModeType == StageModeType::HARD;
    if (stageIndex == _selectedStageIndex ||
        stageIndex == _stageSystem.GetModeData(_displayedModeType).LastAvailableIndex ||
        _confirmationPopup == nullptr) {
        SelectStage(stageIndex);
        return;
    }
    // The selection stays as it was until the callback runs, so declining changes nothing here.
    _confirmationPopup->Show(
        "Stage Selection",
        "Move to " + std::string(hard ? "Hard Stage" : "Stage") + " " + std::to_string(stageIndex + 1) + "?",
        [this, stageIndex] { SelectStage(stageIndex); });
}

void UIStageInfoPanel::GoToStage() {
    if (_selectedStageIndex < 0)
        return;
    // The selection may come from ApplySelection alone, which does not reach the stage system, so
    // it is passed on before closing.
    SelectStage(_selectedStageIndex);
    ClosePopup();
}

UIStageChestGroupElement* UIStageInfoPanel::GetBoundElement(int stageIndex) const {
    if (stageIndex < 0 || stageIndex >= _stageCount)
        return nullptr;
    // A hidden row still holds the index of its last binding, so being active is checked too. A
    // stage scrolled out of the pool gives null.
    for (UIStageChestGroupElement* row : _pooledElements)
        if (row->GetNode().IsActiveSelf() && row->StageIndex() == stageIndex)
            return row;
    return nullptr;
}

}  // namespace quorvane
