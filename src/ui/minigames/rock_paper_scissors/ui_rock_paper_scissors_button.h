#pragma once
// The placement panel's entry to the hand game: it shows the run currency held and opens the panel
// while a round can be paid; otherwise a tap only says why not.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class IGameplaySceneNavigation;
class InventoryItem;
class RockPaperScissorsSystem;
class Text;
class UIButtonClick;
class UIButtonStateView;

class UIRockPaperScissorsButton : public Component {
  public:
    static constexpr const char* NOT_ENOUGH_MESSAGE = "Not enough gold!";

    UIRockPaperScissorsButton(UIButtonClick& buttonClick, UIButtonStateView& buttonStateView,
                              Text& resourceAmountText, RockPaperScissorsSystem& rockPaperScissors,
                              InventoryItem* trackedItem, IGameplaySceneNavigation& navigation)
        : _buttonClick(buttonClick),
          _buttonStateView(buttonStateView),
          _resourceAmountText(resourceAmountText),
          _rockPaperScissors(rockPaperScissors),
          _trackedItem(trackedItem),
          _navigation(navigation) {}

    UIButtonClick& ButtonClick() const { return _buttonClick; }

    void OnCreated() override { Refresh(); }
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();

    UIButtonClick& _buttonClick;
    UIButtonStateView& _buttonStateView;
    Text& _resourceAmountText;
    RockPaperScissorsSystem& _rockPaperScissors;
    InventoryItem* _trackedItem;
    IGameplaySceneNavigation& _navigation;
    Connections _connections;
};

}  // namespace quorvane
