#pragma once
// The player's pick of up to three items to merge, in the order picked, with a preview of the result
// made at the first pick. Clicking the first pick again cancels the whole pick; clicking another picked
// item takes only that one back. The pick lives only while the merge panel is shown.

#include "engine/base/event.h"
#include "meta/equipment/equipment_item.h"

#include <vector>

namespace quorvane {

class EquipmentMergeSystem;

class EquipmentMergePresenter {
  public:
    explicit EquipmentMergePresenter(EquipmentMergeSystem& merge) : _merge(merge) {}
    EquipmentMergePresenter(const EquipmentMergePresenter&) = delete;
    EquipmentMergePresenter& operator=(const EquipmentMergePresenter&) = delete;

    const std::vector<EquipmentItemPtr>& SelectedMergeItems() const { return _selectedMergeItems; }
    EquipmentItemPtr SelectedItem() const;
    const EquipmentItemPtr& ResultItem() const { return _resultItem; }

    // One click on an item.
    void SelectItem(const EquipmentItemPtr& item);
    void Clear();

    Event<const EquipmentItemPtr&> OnItemSelected;
    Event<const EquipmentItemPtr&> OnItemDeselected;
    Event<> OnItemsCleared;

  private:
    EquipmentMergeSystem& _merge;
    std::vector<EquipmentItemPtr> _selectedMergeItems;
    EquipmentItemPtr _resultItem;
};

}  // namespace quorvane
