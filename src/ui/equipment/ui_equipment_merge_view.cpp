/*
 * Keeps one list element for each mergeable item, keyed by the item's address, and keeps that map
 * in step with the merge system's added and removed events. Clicks go to the presenter, and its
 * events come back to mark elements and narrow the list, so the marks follow the pick and not the
 * click. Each addition, level change or change of sort type sorts the whole list again. Hiding the
 * view destroys the elements, and showing it builds them from the merge system's groups.
 */
#include "ui/equipment/ui_equipment_merge_view.h"

#include "defs/items/rarity.h"
#include "engine/scene/node.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_merge_presenter.h"
#include "meta/equipment/equipment_merge_system.h"

namespace quorvane {

UIEquipmentMergeElement* UIEquipmentMergeView::GetElement(const EquipmentItem& item) const {
    const auto found = _elements.find(&item);
    // The map stores the base element type. The cast holds because Add is the one place that fills
    // the map, and it puts in merge elements only.
    return found != _elements.end() ? static_cast<UIEquipmentMergeElement*>(found->second) : nullptr;
}

void UIEquipmentMergeView::OnEnabled() {
    EquipmentMergePresenter& presenter = _systems.presenter;
    _connections +=
        presenter.OnItemSelected.Connect([this](const EquipmentItemPtr& item) { OnItemSelected(item); });
    _connections +=
        presenter.OnItemDeselected.Connect([this](const EquipmentItemPtr& item) { OnItemDeselected(item); });
    // A pick cleared by a merge brings the sort button back as a click that empties the pick would.
    _connections += presenter.OnItemsCleared.Connect([this] {
        ShowAll();
        _parts.sorter.GetNode().SetActive(true);
    });
    _connections +=
        _systems.merge.OnMergeableItemAdded.Connect([this](const EquipmentItemPtr& item) { Add(item); });
    _connections +=
        _systems.merge.OnMergeableItemRemoved.Connect([this](const EquipmentItemPtr& item) { Remove(item); });
    _connections += _parts.sorter.OnSortTypeChanged.Connect([this] { Sort(); });
    for (const auto& [key, items] : _systems.merge.MergeableItemsPerRarityGuid())
        for (const EquipmentItemPtr& item : items)
            Add(item);
    // The pick may already hold items when the view is shown, so the button's state is read from
    // the presenter.
    _parts.sorter.GetNode().SetActive(presenter.SelectedMergeItems().empty());
}

void UIEquipmentMergeView::OnDisabled() {
    // No event may reach the elements once they are being destroyed, so both sets of connections
    // go first.
    _connections.Clear();
    _levelConnections.clear();
    for (const auto& [item, element] : _elements) {
        element->GetNode().SetActive(false);
        element->GetNode().Destroy();
    }
    _elements.clear();
}

// Items of the last rarity have nothing to merge into and are left out. An item already in the map
// is ignored, so being both listed and announced gives it one element, not two.
void UIEquipmentMergeView::Add(const EquipmentItemPtr& item) {
    if (_systems.rarities.IsLastType(item->Rarity()) || _elements.contains(item.get()))
        return;
    UIEquipmentMergeElement& element = _parts.createElement(_parts.layout);
    element.Construct(item, _systems.rarities,
                      [this](const EquipmentItemPtr& clicked) { OnClicked(clicked); });
    element.GetNode().SetActive(true);
    element.SetEquipped(item->IsEquipped());
    element.SetSelected(false);
    // A level counts in both sort types, so a level change can move the element.
    _levelConnections[item.get()] = element.OnLevelChanged.Connect([this] { Sort(); });
    _elements[item.get()] = &element;
    Sort();
}

void UIEquipmentMergeView::Remove(const EquipmentItemPtr& item) {
    const auto found = _elements.find(item.get());
    if (found == _elements.end())
        return;
    _levelConnections.erase(item.get());
    // The node is fetched before the erase, because the erase makes the iterator unusable.
    Node& node = found->second->GetNode();
    _elements.erase(found);
    node.SetActive(false);
    node.Destroy();
}

void UIEquipmentMergeView::OnClicked(const EquipmentItemPtr& item) {
    _systems.presenter.SelectItem(item);
    _parts.sorter.GetNode().SetActive(_systems.presenter.SelectedMergeItems().empty());
}

void UIEquipmentMergeView::OnItemSelected(const EquipmentItemPtr& item) {
    if (UIEquipmentMergeElement* element = GetElement(*item))
        element->SetSelected(true);
    const auto& selected = _systems.presenter.SelectedMergeItems();
    // The first pick alone decides the filter; later picks leave it as it stands. If the first
    // pick is a RARE item, elements with the same Guid but another rarity are hidden too.
    if (selected.size() != 1)
        return;
    const EquipmentItem& first = *selected.front();
    for (const auto& [shown, element] : _elements)
        element->GetNode().SetActive(shown->Data().Guid() == first.Data().Guid() &&
                                     shown->Rarity() == first.Rarity());
}

void UIEquipmentMergeView::OnItemDeselected(const EquipmentItemPtr& item) {
    if (UIEquipmentMergeElement* element = GetElement(*item))
        element->SetSelected(false);
    // While something is still picked the filter stays, whichever item was dropped.
    if (_systems.presenter.SelectedMergeItems().empty())
        ShowAll();
}

void UIEquipmentMergeView::ShowAll() {
    for (const auto& [item, element] : _elements) {
        element->GetNode().SetActive(true);
        static_cast<UIEquipmentMergeElement*>(element)->SetSelected(false);
    }
}

}  // namespace quorvane
