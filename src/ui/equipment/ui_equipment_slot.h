#pragma once
// The row of six slots with what is equipped. A slot belongs to one slot type: empty, it shows the
// type's picture; filled, the item as every list draws it, its level, and a mark while the inventory
// pays its next level. The row follows equipping and unequipping while shown.

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "meta/equipment/equipment_item.h"
#include "meta/equipment/equipment_type.h"
#include "ui/equipment/ui_equipment_element.h"

#include <functional>
#include <vector>

namespace quorvane {

class EquipmentSystem;
class EquipmentTypeData;
class Image;
class Node;
class RarityConfig;

class UIEquipmentSlot : public Component {
  public:
    struct Parts {
        const EquipmentTypeData& type;
        UIEquipmentElement::Parts item;  // inside the container
        Image& emptyIcon;
        Node& container;
        Node& upgradeMark;
    };

    UIEquipmentSlot(Parts parts, const RarityConfig& rarities, UIEquipmentElement::OnClicked onClicked);

    EquipmentType GetEquipmentType() const;
    const EquipmentItemPtr& EquipmentItem() const { return _item; }

    void ShowElement(const EquipmentItemPtr& item);
    void HideElement(const EquipmentItemPtr& item);

  private:
    Parts _parts;
    const RarityConfig& _rarities;
    UIEquipmentElement::OnClicked _onClicked;
    EquipmentItemPtr _item;
    Connection _levelChanged, _upgradeChanged, _clicked;
};

class UIEquipmentSlotView : public Component {
  public:
    UIEquipmentSlotView(std::vector<UIEquipmentSlot*> slots, EquipmentSystem& equipment)
        : _slots(std::move(slots)), _equipment(equipment) {}

    const std::vector<UIEquipmentSlot*>& Slots() const { return _slots; }
    UIEquipmentSlot* GetSlot(EquipmentType type) const;

    Event<> OnEquipmentSlotInitialized;

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    std::vector<UIEquipmentSlot*> _slots;
    EquipmentSystem& _equipment;
    OrderedMap<EquipmentType, UIEquipmentSlot*> _slotsByType;
    Connections _connections;
};

}  // namespace quorvane
