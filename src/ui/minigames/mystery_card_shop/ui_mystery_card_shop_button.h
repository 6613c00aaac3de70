#pragma once
// The placement panel's mystery-shop button: a press opens the shop with no callback, so the placement
// goes on where it was. The placement panel shows it while a shop card is held and expand mode is off.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class IGameplaySceneNavigation;
class UIButtonClick;

class UIMysteryCardShopButton : public Component {
  public:
    explicit UIMysteryCardShopButton(UIButtonClick& button) : _button(button) {}

    void Inject(IGameplaySceneNavigation& navigation) { _navigation = &navigation; }

    void OnEnabled() override;
    void OnDisabled() override { _click.Disconnect(); }

  private:
    UIButtonClick& _button;
    IGameplaySceneNavigation* _navigation = nullptr;
    Connection _click;
};

}  // namespace quorvane
