/*
 * Checks the handle before filling the popup, because _feature refers to the same object and goes
 * with it.
 */
#include "ui/popups/unlock_queue_events.h"

namespace quorvane {

void OpenFeatureUnlockQueueEvent::Execute(std::function<void()> onComplete) {
    UIBasePopup* popup = _popup.Get();
    if (popup == nullptr) {
        onComplete();
        return;
    }
    _feature.SetFeature(_featureItem);
    popup->OpenPopup(std::move(onComplete));
}

}  // namespace quorvane
