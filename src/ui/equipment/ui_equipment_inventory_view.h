#pragma once
// The grid of owned equipment: one element per owned item, in the sorter's order, visible while its item
// is not equipped, and an empty mark while every owned item is equipped. The grid follows the equipment
// while shown and is built anew each time it is shown.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/equipment/equipment_item.h"
#include "ui/equipment/ui_equipment_element.h"
#include "ui/equipment/ui_equipment_sorter.h"

#include <functional>

namespace quorvane {

class Text;

class EquipmentSystem;
class Node;
class RarityConfig;

class UIEquipmentInventoryView : public Component {
  public:
    // Makes one unconstructed element under the layout.
    using ElementFactory = std::function<UIEquipmentElement&(Node& layout)>;

    struct Parts {
        Node& layout;
        Node& emptyMark;
        UIEquipmentSorter& sorter;
        ElementFactory createElement;
        // The empty mark's words: that nothing is owned yet, or that all of it is equipped.
        Text* emptyText = nullptr;
    };

    UIEquipmentInventoryView(Parts parts, EquipmentSystem& equipment, const RarityConfig& rarities,
                             UIEquipmentElement::OnClicked onClicked)
        : _parts(std::move(parts)),
          _equipment(equipment),
          _rarities(rarities),
          _onClicked(std::move(onClicked)) {}

    const UIEquipmentSorter::Elements& Elements() const { return _elements; }
    UIEquipmentElement* GetElement(const EquipmentItem& item) const;

    Event<> OnEquipmentElementsCreated;

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Add(const EquipmentItemPtr& item);
    void Remove(const EquipmentItemPtr& item);
    void RefreshVisibility(const EquipmentItemPtr& item);
    void Sort() { _parts.sorter.Sort(_elements); }
    void RefreshEmptyMark();

    Parts _parts;
    EquipmentSystem& _equipment;
    const RarityConfig& _rarities;
    UIEquipmentElement::OnClicked _onClicked;
    UIEquipmentSorter::Elements _elements;
    Connections _connections;
    Connections _elementConnections;
};

}  // namespace quorvane
