#pragma once
// Asks the player to confirm or cancel, as before quitting a battle. It hides itself before it calls
// either answer, so that an answer may ask again. It is no queue popup: it is shown and hidden directly.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace quorvane {

class Text;
class UIButtonClick;

class UIConfirmationPopup : public Component {
  public:
    UIConfirmationPopup(UIButtonClick& confirmButton, UIButtonClick& cancelButton, Text& titleValue,
                        Text& descriptionValue)
        : _confirmButton(confirmButton),
          _cancelButton(cancelButton),
          _titleValue(titleValue),
          _descriptionValue(descriptionValue) {}

    void Show(std::string title, std::string description, std::function<void()> onConfirm,
              std::function<void()> onCancel = {});

    void OnDisabled() override { _clicks.Clear(); }

  private:
    void Answer(const std::function<void()>& answer);

    UIButtonClick& _confirmButton;
    UIButtonClick& _cancelButton;
    Text& _titleValue;
    Text& _descriptionValue;
    std::function<void()> _onConfirm, _onCancel;
    Connections _clicks;
};

// The question of the battle's quit button: confirming quits, cancelling hides the popup and calls `stay`
// when given.
inline constexpr const char* kQuitBattleTitle = "Quit Battle";
inline constexpr const char* kQuitBattleDescription = "Are you sure you want to quit the battle?";
void AskToQuitBattle(UIConfirmationPopup& popup, std::function<void()> quit, std::function<void()> stay = {});

}  // namespace quorvane
