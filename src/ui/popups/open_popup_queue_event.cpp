/*
 * Hands the completion to the popup while its handle still resolves, else calls it here.
 */
#include "ui/popups/open_popup_queue_event.h"

namespace quorvane {

void OpenPopupQueueEvent::Execute(std::function<void()> onComplete) {
    if (UIBasePopup* popup = _popup.Get())
        popup->OpenPopup(std::move(onComplete));
    else
        onComplete();
}

}  // namespace quorvane
