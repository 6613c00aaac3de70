/*
 * Stores the two answers with the texts, shows the node, and lets either button hide it again and
 * then call its answer. An empty answer only hides the popup.
 */
#include "ui/popups/ui_confirmation_popup.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIConfirmationPopup::Show(std::string title, std::string description, std::function<void()> onConfirm,
                               std::function<void()> onCancel) {
    _titleValue.SetText(std::move(title));
    _descriptionValue.SetText(std::move(description));
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    // Show may be called while the popup is already visible; without this the earlier handlers
    // would stay connected and one tap would answer twice.
    _clicks.Clear();
    _clicks += _confirmButton.OnClick().Connect([this] { Answer(_onConfirm); });
    _clicks += _cancelButton.OnClick().Connect([this] { Answer(_onCancel); });
    GetNode().SetActive(true);
}

void UIConfirmationPopup::Answer(const std::function<void()>& answer) {
    // Copied first: hiding drops the handlers, and the answer may show this popup again.
    std::function<void()> call = answer;
    GetNode().SetActive(false);
    if (call)
        call();
}

void AskToQuitBattle(UIConfirmationPopup& popup, std::function<void()> quit, std::function<void()> stay) {
    popup.Show(kQuitBattleTitle, kQuitBattleDescription, std::move(quit), std::move(stay));
}

}  // namespace quorvane
