#pragma once
// The placement panel's entry to expand mode, with the number of expand items held. The panel shows it
// only while one is held and expand mode is off.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class GameplayInventorySystem;
class GridExpandSystem;
class Text;
class UIButtonClick;

class UIGridExpandButton : public Component {
  public:
    // The amount text is optional.
    UIGridExpandButton(UIButtonClick& button, Text* amountText, GridExpandSystem& gridExpandSystem,
                       GameplayInventorySystem& gameplayInventorySystem)
        : _button(button),
          _amountText(amountText),
          _gridExpandSystem(gridExpandSystem),
          _gameplayInventorySystem(gameplayInventorySystem) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();

    UIButtonClick& _button;
    Text* _amountText;
    GridExpandSystem& _gridExpandSystem;
    GameplayInventorySystem& _gameplayInventorySystem;
    Connections _connections;
};

// The banner over the board in expand mode: how many cells can still be opened, and a close button.
class UIGridExpandPanel : public Component {
  public:
    UIGridExpandPanel(class Node& content, UIButtonClick& closeButton, Text& remainingCellsText,
                      GridExpandSystem& gridExpandSystem, GameplayInventorySystem& gameplayInventorySystem)
        : _content(content),
          _closeButton(closeButton),
          _remainingCellsText(remainingCellsText),
          _gridExpandSystem(gridExpandSystem),
          _gameplayInventorySystem(gameplayInventorySystem) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();

    class Node& _content;
    UIButtonClick& _closeButton;
    Text& _remainingCellsText;
    GridExpandSystem& _gridExpandSystem;
    GameplayInventorySystem& _gameplayInventorySystem;
    Connections _connections;
};

// The expand item's amount in the run's inventory; 0 when the run has no such item.
int HeldExpandItems(const GridExpandSystem& gridExpandSystem, const GameplayInventorySystem& inventory);

}  // namespace quorvane
