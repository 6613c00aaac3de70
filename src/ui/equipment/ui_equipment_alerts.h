#pragma once
// The marks that say something can be done with equipment. The menu's marks (on the gear page and on its
// tab) are on while an owned item would improve its slot, an equipped item's next level is paid for, or
// three items can merge. An element's mark says its own item would improve its slot; the merge button's
// mark says a merge is possible. Each follows its flags only while shown.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/equipment/equipment_item.h"

namespace quorvane {

class EquipmentEquipAlertSystem;
class EquipmentMergeSystem;
class EquipmentUpgradeAlertSystem;
class Node;
class UIEquipmentElement;

class UIEquipmentAlert : public Component {
  public:
    struct Systems {
        EquipmentEquipAlertSystem& equip;
        EquipmentUpgradeAlertSystem& upgrade;
        EquipmentMergeSystem& merge;
    };

    UIEquipmentAlert(Node& alert, Systems systems) : _alert(alert), _systems(systems) {}

    bool IsAlertOn() const;

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();

    Node& _alert;
    Systems _systems;
    Connections _connections;
};

// The same mark on the gear tab of the menu's bar.
class UINavigationEquipmentAlert : public UIEquipmentAlert {
  public:
    using UIEquipmentAlert::UIEquipmentAlert;
};

// A mark on an equipment element, rebuilt for each item the element is constructed with.
class UIBaseEquipmentAlert : public Component {
  public:
    UIBaseEquipmentAlert(UIEquipmentElement& element, Node& mark) : _element(element), _mark(mark) {}

    void Refresh(bool visible);

    void OnEnabled() override;
    void OnDisabled() override { _constructed.Disconnect(); }
    void OnDestroyed() override { Unsubscribe(); }

  protected:
    virtual void Construct(const EquipmentItemPtr& item) = 0;
    virtual void Unsubscribe() = 0;

  private:
    UIEquipmentElement& _element;
    Node& _mark;
    Connection _constructed;
};

class UIEquipmentInventoryAlert : public UIBaseEquipmentAlert {
  public:
    using UIBaseEquipmentAlert::UIBaseEquipmentAlert;

  protected:
    void Construct(const EquipmentItemPtr& item) override;
    void Unsubscribe() override { _statusChanged.Disconnect(); }

  private:
    EquipmentItemPtr _item;
    Connection _statusChanged;
};

class UIMergeAlert : public Component {
  public:
    UIMergeAlert(Node& alert, EquipmentMergeSystem& merge) : _alert(alert), _merge(merge) {}

    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    Node& _alert;
    EquipmentMergeSystem& _merge;
    Connection _changed;
};

}  // namespace quorvane
