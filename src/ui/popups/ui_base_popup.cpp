/*
 * Ties a popup's show and hide steps to its node being switched on and off, and its closing
 * callback to ClosePopup. The close button and a click on the background both end in that virtual
 * call, so a derived popup's own closing steps run for either.
 */
#include "ui/popups/ui_base_popup.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

bool UIBasePopup::IsOpen() const {
    return GetNode().IsActiveInHierarchy();
}

void UIBasePopup::OpenPopup(std::function<void()> onClosed) {
    GetNode().SetActive(true);
    _onClosed = std::move(onClosed);
}

void UIBasePopup::ClosePopup() {
    // Hidden first, so that if the callback opens the popup again, this call does not hide it
    // afterwards.
    GetNode().SetActive(false);
    // A copy, since the callback may open this popup again and replace what is stored.
    if (std::function<void()> onClosed = _onClosed)
        onClosed();
}

void UIBasePopup::OnShow() {
    _closeClicked = _closeButton.OnClick().Connect([this] { ClosePopup(); });
    OnPopupEnabled.Raise();
}

void UIBasePopup::OnHide() {
    _closeClicked.Disconnect();
    OnPopupDisabled.Raise();
}

bool UIBasePopup::OnPointerClick(const PointerData& data) {
    if (_closeOnBackgroundClick == nullptr)
        return true;
    const auto* events = GetScene().Service<EventSystem>();
    if (events == nullptr)
        return true;
    const std::vector<CanvasHit> hits = events->RaycastAll(data.position);
    if (!hits.empty() && hits.front().node == &_closeOnBackgroundClick->GetNode())
        ClosePopup();
    return true;
}

void UIInfoPopup::Show(std::string title, std::string description) {
    // Both texts are in place before the show steps run.
    _titleValue.SetText(std::move(title));
    _descriptionValue.SetText(std::move(description));
    OpenPopup();
}

}  // namespace quorvane
