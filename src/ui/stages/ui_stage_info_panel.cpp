#include "ui/stages/ui_stage_info_panel.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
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
#include <string>

namespace quorvane {

void UIStageInfoPanel::OnShow() {
    UIBasePopup::OnShow();
    _connections += _stageChestSystem.OnChestStateChanged.Connect([this] {
        RefreshRows();
        RefreshTabAlerts();
    });
    if (_parts.tabPair != nullptr)
        _connections += _parts.tabPair->OnModeSelected.Connect([this](StageModeType) { OnModeSelected(); });
    if (_parts.goToStageButton != nullptr)
        _connections += _parts.goToStageButton->OnClick().Connect([this] { GoToStage(); });
    Rebuild();
    OnElementsCreated();
}

void UIStageInfoPanel::OnHide() {
    _connections.Clear();
    _selectedStageIndex = -1;
    UIBasePopup::OnHide();
}

void UIStageInfoPanel::Rebuild() {
    const StageModeType mode = _stageSystem.CurrentModeType();
    _stageCount = std::max(0, _stageChestSystem.GetUnlockedStageCount(mode));
    const float step = _parts.rowHeight + _spacing;
    const float height =
        std::max(0.0f, _paddingTop + step * static_cast<float>(_stageCount) - _spacing + _paddingBottom);
    _parts.content.SetSizeDelta({_parts.content.SizeDelta().x, height});
    while (static_cast<int>(_rows.size()) < _stageCount) {
        UIStageChestGroupElement& row = _parts.createRow(_parts.content.GetNode());
        row.GetNode().SetName(row.GetNode().Name() + "_" + std::to_string(_rows.size()));
        _rowClicks += row.OnGroupSelected.Connect([this](int stageIndex) { OnGroupClicked(stageIndex); });
        _rows.push_back(&row);
    }
    for (int i = 0; i < static_cast<int>(_rows.size()); ++i) {
        UIStageChestGroupElement& row = *_rows[i];
        Node& node = row.GetNode();
        const bool shown = i < _stageCount;
        node.SetActive(shown);
        if (!shown)
            continue;
        node.GetComponent<RectTransform>()
            ->SetAnchors({0, 1}, {1, 1})
            .SetPivot({0.5f, 1})
            .SetSizeDelta({-40, _parts.rowHeight})
            .SetAnchoredPosition({0, -(_paddingTop + step * static_cast<float>(i))});
        row.Construct(i, mode, _stageSystem.GetStageData(mode, i),
                      _stageChestSystem.GetChestsByStageIndex(mode, i), _stageChestSystem, _stageSystem);
    }
    const int selected = std::clamp(_stageSystem.SelectedStageIndex(), 0, std::max(0, _stageCount - 1));
    ApplySelection(selected);
    SnapTo(selected);
    RefreshTabAlerts();
}

// The tabs have switched the stages' mode: the list starts again from its top in the new mode.
void UIStageInfoPanel::OnModeSelected() {
    _parts.content.SetAnchoredPosition({_parts.content.AnchoredPosition().x, 0});
    Rebuild();
}

void UIStageInfoPanel::RefreshTabAlerts() {
    if (_parts.tabPair == nullptr)
        return;
    if (_parts.normalModeTabAlert != nullptr)
        _parts.normalModeTabAlert->SetActive(!_parts.tabPair->NormalTab().IsOn() &&
                                             _stageChestSystem.HasUnclaimedReward(StageModeType::NORMAL));
    if (_parts.hardModeTabAlert != nullptr)
        _parts.hardModeTabAlert->SetActive(!_parts.tabPair->HardTab().IsOn() &&
                                           _parts.tabPair->IsHardUnlocked() &&
                                           _stageChestSystem.HasUnclaimedReward(StageModeType::HARD));
}

void UIStageInfoPanel::ApplySelection(int stageIndex) {
    _selectedStageIndex = stageIndex >= 0 && stageIndex < _stageCount ? stageIndex : -1;
    for (int i = 0; i < _stageCount && i < static_cast<int>(_rows.size()); ++i)
        _rows[i]->SetSelected(i == _selectedStageIndex);
    if (_parts.goToStageText != nullptr)
        _parts.goToStageText->SetText(fmt::format("Go to Stage {0}", stageIndex + 1));
}

void UIStageInfoPanel::SelectStage(int stageIndex) {
    ApplySelection(stageIndex);
    if (_selectedStageIndex >= 0)
        _stageSystem.SetSelectedStageIndex(_selectedStageIndex);
}

void UIStageInfoPanel::SelectGroupByStageIndex(int stageIndex) {
    ApplySelection(std::clamp(stageIndex, 0, std::max(0, _stageCount - 1)));
}

// The newest stage, or the one already chosen, is taken at once; an older one is asked about first.
void UIStageInfoPanel::OnGroupClicked(int stageIndex) {
    const bool hard = _stageSystem.CurrentModeType() == StageModeType::HARD;
    if (stageIndex == _selectedStageIndex || stageIndex == _stageSystem.LastAvailableIndex() ||
        _confirmationPopup == nullptr) {
        SelectStage(stageIndex);
        return;
    }
    _confirmationPopup->Show(
        "Stage Selection",
        "Move to " + std::string(hard ? "Hard Stage" : "Stage") + " " + std::to_string(stageIndex + 1) + "?",
        [this, stageIndex] { SelectStage(stageIndex); });
}

void UIStageInfoPanel::GoToStage() {
    if (_selectedStageIndex < 0)
        return;
    SelectStage(_selectedStageIndex);
    ClosePopup();
}

// A claim changes the tiers' states and may change the next tier's line; titles follow new bests.
void UIStageInfoPanel::RefreshRows() {
    for (int i = 0; i < _stageCount && i < static_cast<int>(_rows.size()); ++i)
        _rows[i]->Construct(i, _stageSystem.CurrentModeType(),
                            _stageSystem.GetStageData(_stageSystem.CurrentModeType(), i),
                            _stageChestSystem.GetChestsByStageIndex(_stageSystem.CurrentModeType(), i),
                            _stageChestSystem, _stageSystem);
}

// The selected row's bottom at the viewport's bottom, as far as the content reaches.
void UIStageInfoPanel::SnapTo(int stageIndex) {
    // Laid out now: a popup hidden until this moment has no size yet.
    RebuildLayout(_parts.viewport.GetNode());
    const float viewport = _parts.viewport.Size().y;
    const float content = _parts.content.SizeDelta().y;
    float y = 0;
    if (content > viewport) {
        const float rowTop = _paddingTop + (_parts.rowHeight + _spacing) * static_cast<float>(stageIndex);
        y = std::clamp(rowTop + _parts.rowHeight + _paddingBottom - viewport, 0.0f, content - viewport);
    }
    _parts.content.SetAnchoredPosition({_parts.content.AnchoredPosition().x, y});
}

UIStageChestGroupElement* UIStageInfoPanel::GetBoundElement(int stageIndex) const {
    if (stageIndex < 0 || stageIndex >= _stageCount || stageIndex >= static_cast<int>(_rows.size()))
        return nullptr;
    return _rows[stageIndex];
}

}  // namespace quorvane
