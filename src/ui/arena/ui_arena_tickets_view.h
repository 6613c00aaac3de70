#pragma once
// The arena scrolls' counter of the menu's header, in the energy's place while the arena page shows: the
// count over the maximum, the time to the next scroll while any are missing, and a button that offers
// more. Granted scrolls fly to it, and a count that grows makes it pulse.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class ArenaConfig;
class ArenaTicketSystem;
class Image;
class Node;
class RectTransform;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;
class UIRewardFloating;

class UIArenaTicketsView : public Component {
  public:
    struct Parts {
        RectTransform& targetContainer;
        Image& iconImage;
        Text& amountValue;
        Text& timeToRecoveryValue;
        UIButtonClick& purchaseTicketsButton;
    };
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_SECONDS = 0.5f;

    UIArenaTicketsView(Parts parts, const ArenaConfig& arenaConfig, ArenaTicketSystem& arenaTicketSystem,
                       UIMenuSceneNavigation& navigation, UIRewardFloating* floating)
        : _parts(parts),
          _arenaConfig(arenaConfig),
          _arenaTicketSystem(arenaTicketSystem),
          _navigation(navigation),
          _floating(floating) {}

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnAmountChanged(int amount);
    void ShowAmount(int amount);
    void RefreshTime();

    Parts _parts;
    const ArenaConfig& _arenaConfig;
    ArenaTicketSystem& _arenaTicketSystem;
    UIMenuSceneNavigation& _navigation;
    UIRewardFloating* _floating;
    int _previousAmount = 0;
    Connections _connections;
    TweenHandle _pulse;
};

}  // namespace quorvane
