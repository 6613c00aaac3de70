#pragma once
// Spends the run's shop cards by itself while a strategy auto-plays: whenever the run enters the wave's
// shop state, a shop card arrives or the shop opens, it buys every slot it can in slot order, claims the
// cards into the hand and ends the visit. A shop left open after the pass, with shop cards it could not
// spend, is closed a frame later, so the run never waits on a shop nobody closes.

#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class GameplayConfig;
class GameplayInventorySystem;
class GameplayStateMachine;
class IAutoPlayPanels;
class MysteryCardShopSystem;
class TweenRunner;

class MysteryCardShopSimulator {
  public:
    MysteryCardShopSimulator(MysteryCardShopSystem& shop, GameplayInventorySystem& inventory,
                             const GameplayConfig& gameplayConfig, GameplayStateMachine& stateMachine,
                             IAutoPlayPanels& panels, TweenRunner& tweens);
    MysteryCardShopSimulator(const MysteryCardShopSimulator&) = delete;
    MysteryCardShopSimulator& operator=(const MysteryCardShopSimulator&) = delete;

    void Initialize();
    void Dispose();

    // Buys every slot that can be bought, then claims them; nothing without a shop card.
    void PurchasePass();

  private:
    void PassAndClose();
    void CloseLeftOpenShop();

    MysteryCardShopSystem& _shop;
    GameplayInventorySystem& _inventory;
    const GameplayConfig& _gameplayConfig;
    GameplayStateMachine& _stateMachine;
    IAutoPlayPanels& _panels;
    TweenRunner& _tweens;
    // A pass spends shop cards, and the changes it raises start no pass of their own.
    bool _isProcessing = false;
    TweenHandle _close;
    Connections _connections;
};

}  // namespace quorvane
