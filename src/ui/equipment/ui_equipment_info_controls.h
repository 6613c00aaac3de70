#pragma once
// What the player can do with the item the info popup shows: equip or unequip it, buy one level or as
// many as the inventory pays, see the next level's price, and ask for a refund of the levels bought. The
// level controls follow the item's level while shown; a level-up the inventory cannot pay answers with
// its message instead.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/equipment/equipment_item.h"

#include <functional>

namespace quorvane {

class EquipmentSystem;
class Node;
class UIButtonClick;
class UIMultiPriceView;
struct SoundData;

class UIEquipmentInfoControls : public Component {
  public:
    struct Parts {
        UIButtonClick& equip;
        UIButtonClick& unequip;
        UIButtonClick& levelUp;
        UIButtonClick& maxLevel;
        UIMultiPriceView& price;
        UIButtonClick& refund;
        Node* maxedMark = nullptr;  // in the level controls' place once there are no more levels
    };
    struct Actions {
        std::function<void()> close;  // the popup's
        std::function<void(const EquipmentItemPtr&)> openRefund;
        const SoundData* equipSound = nullptr;
        const SoundData* levelUpSound = nullptr;
    };

    UIEquipmentInfoControls(Parts parts, EquipmentSystem& equipment, Actions actions)
        : _parts(parts), _equipment(equipment), _actions(std::move(actions)) {}

    // Sets every control for the item; shown again, the controls are set for it once more.
    void SetItem(const EquipmentItemPtr& item);

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void RefreshEquip();
    void RefreshLevel();
    void Equip();
    void Unequip();
    void LevelUp(bool max);

    Parts _parts;
    EquipmentSystem& _equipment;
    Actions _actions;
    EquipmentItemPtr _item;
    Connections _connections;
    Connection _levelChanged;
};

}  // namespace quorvane
