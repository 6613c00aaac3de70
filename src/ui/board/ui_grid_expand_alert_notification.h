#pragma once
// The alert mark in the placement interface while the board is full and the player holds run currency:
// a hint that a slot could be bought open.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class BuildingSlotGrid;
class GameplayConfig;
class GameplayInventorySystem;
class InventoryItem;
class Node;

class UIGridExpandAlertNotification : public Component {
  public:
    UIGridExpandAlertNotification(Node& alertIcon, BuildingSlotGrid& buildingSlotGrid,
                                  GameplayInventorySystem& inventorySystem,
                                  const GameplayConfig& gameplayConfig);

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();

    Node& _alertIcon;
    BuildingSlotGrid& _buildingSlotGrid;
    InventoryItem* _currencyItem;
    Connections _connections;
};

}  // namespace quorvane
