#pragma once
// Flags every owned item that would be an improvement in its slot: any item of a type with nothing
// equipped, and any item of a strictly higher rarity than the one equipped. The equipped item itself is
// never flagged. AlertEquip is on while at least one item is flagged, counted from the items' own flag
// changes.

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "meta/equipment/equipment_item.h"
#include "meta/equipment/equipment_type.h"

#include <vector>

namespace quorvane {

class EquipmentSystem;

class EquipmentEquipAlertSystem {
  public:
    explicit EquipmentEquipAlertSystem(EquipmentSystem& equipment) : _equipment(equipment) {}
    EquipmentEquipAlertSystem(const EquipmentEquipAlertSystem&) = delete;
    EquipmentEquipAlertSystem& operator=(const EquipmentEquipAlertSystem&) = delete;

    // Follows the equipment from here on, and registers every item it owns now.
    void Initialize();
    bool AlertEquip() const { return _equipCount > 0; }

    Event<> OnAlertEquipChanged;

  private:
    struct Registered {
        EquipmentItemPtr item;
        Connection counting;
    };
    void Register(const EquipmentItemPtr& item);
    void Release(const EquipmentItemPtr& item);
    // Every registered item of the type, flagged when `flags` says so.
    template <class Flags>
    void Reflag(EquipmentType type, Flags flags);
    void Count(bool available);

    EquipmentSystem& _equipment;
    OrderedMap<EquipmentType, std::vector<Registered>> _equipmentDictionary;
    int _equipCount = 0;
    Connections _connections;
};

}  // namespace quorvane
