/*
 * Turns clicks into a merge pick: a click cancels the pick, takes one item back, adds one, or does
 * nothing once the pick is full. Each change is announced after the list already shows it.
 */
#include "meta/equipment/equipment_merge_presenter.h"

#include "meta/equipment/equipment_merge_system.h"

#include <algorithm>

namespace quorvane {

EquipmentItemPtr EquipmentMergePresenter::SelectedItem() const {
    return _selectedMergeItems.empty() ? nullptr : _selectedMergeItems.front();
}

void EquipmentMergePresenter::SelectItem(const EquipmentItemPtr& item) {
    if (!_selectedMergeItems.empty() && _selectedMergeItems.front() == item) {
        Clear();
        return;
    }
    if (const auto it = std::find(_selectedMergeItems.begin(), _selectedMergeItems.end(), item);
        it != _selectedMergeItems.end()) {
        _selectedMergeItems.erase(it);
        OnItemDeselected(item);
        return;
    }
    if (static_cast<int>(_selectedMergeItems.size()) >= EquipmentMergeConstants::REQUIRED_AMOUNT_MERGE)
        return;
    // The first pick can leave only through Clear, so a preview made here stays right for the
    // front item while later picks come and go.
    if (_selectedMergeItems.empty())
        _resultItem = _merge.GetResultItem(*item);
    _selectedMergeItems.push_back(item);
    OnItemSelected(item);
}

void EquipmentMergePresenter::Clear() {
    _resultItem = nullptr;
    _selectedMergeItems.clear();
    OnItemsCleared();
}

}  // namespace quorvane
