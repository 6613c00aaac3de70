#pragma once
// The battle's counter of the meta coins the run has earned so far and not yet been granted: hidden while
// nothing is pending, counting to each new amount and bouncing when it rises, in real time so that it keeps
// pace while the battle is paused or sped up. Once the run has ended it hides and stays as it is, since the
// result popup now shows what was earned.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class BaseGameplayState;
class GameplayRewardSystem;
class GameplayStateMachine;
class Image;
class InventoryItemData;
class Node;
class RectTransform;
class Text;
struct Theme;

class UIGameplayCollectedCoins : public Component {
  public:
    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kPulseScale = 1.1f;

    UIGameplayCollectedCoins(const InventoryItemData& coinsItemData, Node& container,
                             RectTransform& scaleTarget, Image& iconImage, Text& amountValue)
        : _coinsItemData(coinsItemData),
          _container(container),
          _scaleTarget(scaleTarget),
          _iconImage(iconImage),
          _amountValue(amountValue) {}

    // Without a state machine it never sees the run end. A counter already shown starts following.
    void Inject(GameplayRewardSystem& gameplayRewardSystem, GameplayStateMachine* gameplayStateMachine) {
        _gameplayRewardSystem = &gameplayRewardSystem;
        _gameplayStateMachine = gameplayStateMachine;
        if (IsActiveAndEnabled())
            OnEnabled();
    }

    void OnStateEntered(BaseGameplayState& state);
    int DisplayedAmount() const { return _displayedAmount; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    int PendingAmount() const;
    void SetupView();
    void RefreshView();

    const InventoryItemData& _coinsItemData;
    Node& _container;
    RectTransform& _scaleTarget;
    Image& _iconImage;
    Text& _amountValue;
    GameplayRewardSystem* _gameplayRewardSystem = nullptr;
    GameplayStateMachine* _gameplayStateMachine = nullptr;
    int _displayedAmount = 0;
    bool _isGameplayEnded = false;
    Connections _connections;
    TweenHandle _count, _pulse;
};

// The counter as the battle's header shows it: a well with the coin over its left end and the amount. The
// widget's root stays on its parent; its "Container" comes and goes.
UIGameplayCollectedCoins& BuildGameplayCollectedCoins(Node& parent, const Theme& theme,
                                                      const InventoryItemData& coinsItemData);

}  // namespace quorvane
