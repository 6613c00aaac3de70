#pragma once
// The merge panel's list: every item that can merge now, in the sorter's order. A click picks or drops
// an item; after the first pick only items of the same definition and rarity stay in the list, and the
// sort button hides until the pick is empty again. Built anew each time it is shown.

#include "engine/scene/component.h"
#include "meta/equipment/equipment_item.h"
#include "ui/equipment/ui_equipment_element.h"
#include "ui/equipment/ui_equipment_sorter.h"

#include <functional>

namespace quorvane {

class EquipmentMergePresenter;
class EquipmentMergeSystem;
class Node;
class RarityConfig;

class UIEquipmentMergeView : public Component {
  public:
    using ElementFactory = std::function<UIEquipmentMergeElement&(Node& layout)>;

    struct Parts {
        Node& layout;
        UIEquipmentSorter& sorter;
        ElementFactory createElement;
    };
    struct Systems {
        EquipmentMergeSystem& merge;
        EquipmentMergePresenter& presenter;
        const RarityConfig& rarities;
    };

    UIEquipmentMergeView(Parts parts, Systems systems) : _parts(std::move(parts)), _systems(systems) {}

    const UIEquipmentSorter::Elements& Elements() const { return _elements; }
    UIEquipmentMergeElement* GetElement(const EquipmentItem& item) const;

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Add(const EquipmentItemPtr& item);
    void Remove(const EquipmentItemPtr& item);
    void OnClicked(const EquipmentItemPtr& item);
    void OnItemSelected(const EquipmentItemPtr& item);
    void OnItemDeselected(const EquipmentItemPtr& item);
    void ShowAll();
    void Sort() { _parts.sorter.Sort(_elements); }

    Parts _parts;
    Systems _systems;
    UIEquipmentSorter::Elements _elements;
    OrderedMap<const EquipmentItem*, Connection> _levelConnections;
    Connections _connections;
};

}  // namespace quorvane
