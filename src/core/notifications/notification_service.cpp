/*
 * Shows queued messages one at a time: the completion callback of one starts the next.
 */
#include "core/notifications/notification_service.h"

namespace quorvane {

void NotificationService::Enqueue(std::string message) {
    _messageQueue.push_back(std::move(message));
    DisplayNext();
}

void NotificationService::DisplayNext() {
    if (_isDisplaying || _messageQueue.empty())
        return;
    // Flag and queue are settled before Show, so even a callback made inside Show can start the
    // next message.
    _isDisplaying = true;
    std::string message = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    _uiNotification.Show(message, [this] {
        _isDisplaying = false;
        DisplayNext();
    });
}

}  // namespace quorvane
