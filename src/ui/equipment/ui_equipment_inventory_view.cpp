/*
 * Builds the grid's elements and maps each owned item to its element. Enabling connects to the
 * equipment's events and adds every owned item; disabling drops the connections and discards the
 * elements, so no element outlives a showing. Equipped items keep a hidden element, which lets
 * equipping and unequipping toggle a node instead of rebuilding the grid.
 */
#include "ui/equipment/ui_equipment_inventory_view.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "meta/equipment/equipment_system.h"

namespace quorvane {
namespace {

constexpr const char* kNothingOwnedText =
    "You have no equipment yet. Win stages and open chests to find some.";
constexpr const char* kAllEquippedText =
    "Everything you own is equipped. Win stages and open chests to find more.";

// Destroying waits for the frame's end; hidden at once, the element takes no cell meanwhile.
void Discard(UIEquipmentElement& element) {
    element.GetNode().SetActive(false);
    element.GetNode().Destroy();
}

}  // namespace

UIEquipmentElement* UIEquipmentInventoryView::GetElement(const EquipmentItem& item) const {
    // The key is the item's address, not its contents, so two identical items have separate
    // elements and a copy of an item is not found.
    const auto found = _elements.find(&item);
    return found != _elements.end() ? found->second : nullptr;
}

void UIEquipmentInventoryView::OnEnabled() {
    _connections += _equipment.OnEquipmentAdded.Connect([this](const EquipmentItemPtr& item) { Add(item); });
    _connections +=
        _equipment.OnEquipmentRemoved.Connect([this](const EquipmentItemPtr& item) { Remove(item); });
    _connections +=
        _equipment.OnEquipped.Connect([this](const EquipmentItemPtr& item) { RefreshVisibility(item); });
    _connections +=
        _equipment.OnUnequipped.Connect([this](const EquipmentItemPtr& item) { RefreshVisibility(item); });
    _connections += _parts.sorter.OnSortTypeChanged.Connect([this] { Sort(); });
    for (const EquipmentItemPtr& item : _equipment.Items())
        Add(item);
    // Raised once the whole first set exists; items added later do not raise it.
    OnEquipmentElementsCreated();
    // Add refreshes the mark too, but with nothing owned the loop never runs and this call is the
    // one that shows it.
    RefreshEmptyMark();
}

void UIEquipmentInventoryView::OnDisabled() {
    _connections.Clear();
    // Dropped before the elements are discarded, so no level change can start a sort while the map
    // is being emptied.
    _elementConnections.Clear();
    for (const auto& [item, element] : _elements)
        Discard(*element);
    _elements.clear();
}

void UIEquipmentInventoryView::Add(const EquipmentItemPtr& item) {
    // An item announced twice keeps its first element; a second one would replace it in the map
    // and leave it stranded in the layout.
    if (_elements.contains(item.get()))
        return;
    UIEquipmentElement& element = _parts.createElement(_parts.layout);
    element.Construct(item, _rarities, _onClicked);
    _elementConnections += element.OnLevelChanged.Connect([this] { Sort(); });
    element.GetNode().SetActive(!item->IsEquipped());
    _elements[item.get()] = &element;
    Sort();
    RefreshEmptyMark();
}

void UIEquipmentInventoryView::Remove(const EquipmentItemPtr& item) {
    const auto found = _elements.find(item.get());
    if (found == _elements.end())
        return;
    Discard(*found->second);
    _elements.erase(found);
    RefreshEmptyMark();
}

// Equipping the last unequipped item empties the grid as surely as removing it, so the empty mark
// follows equipping too.
void UIEquipmentInventoryView::RefreshVisibility(const EquipmentItemPtr& item) {
    if (UIEquipmentElement* element = GetElement(*item))
        element->GetNode().SetActive(!item->IsEquipped());
    RefreshEmptyMark();
}

void UIEquipmentInventoryView::RefreshEmptyMark() {
    // The sizes are cast to int first, since an unsigned difference would wrap instead of going
    // below zero. With 5 owned and 3 equipped, 2 remain and the mark is off; with all 5 equipped
    // the result is 0 and the mark is on.
    const int unequipped =
        static_cast<int>(_equipment.Items().size()) - static_cast<int>(_equipment.EquippedItems().size());
    _parts.emptyMark.SetActive(unequipped <= 0);
    // Owning nothing and having everything equipped both give 0 above, so the owned list itself
    // picks the wording.
    if (_parts.emptyText != nullptr)
        _parts.emptyText->SetText(_equipment.Items().empty() ? kNothingOwnedText : kAllEquippedText);
}

}  // namespace quorvane
