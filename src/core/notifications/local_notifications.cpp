/*
 * Stands in for a device's notification system: channels and clearing are only logged, while
 * granted permissions and scheduled notifications are kept in lists. Nothing here looks at the
 * fire time, so an entry stays listed until it is cancelled.
 */
#include "core/notifications/local_notifications.h"

#include "engine/base/log.h"

#include <algorithm>

namespace quorvane {

void LoggedLocalNotifications::RegisterChannel(const std::string& id, const std::string& name,
                                               const std::string& description, int importance) {
    log::Info("[Notifications] Channel \"{}\" ({}: {}), importance {}", id, name, description, importance);
}

bool LoggedLocalNotifications::HasPermission(const std::string& permission) const {
    return std::find(_granted.begin(), _granted.end(), permission) != _granted.end();
}

void LoggedLocalNotifications::RequestPermission(const std::string& permission) {
    log::Info("[Notifications] Permission {} granted", permission);
    _granted.push_back(permission);
}

int LoggedLocalNotifications::Schedule(const LocalNotification& notification) {
    // Ids count up from 1 and are not reused after a cancel, so an old id cannot hit a newer
    // notification.
    const int id = _nextId++;
    log::Info("[Notifications] #{} on \"{}\" at {}: {} / {}", id, notification.channel,
              notification.fireTime.ToIso8601(), notification.title, notification.text);
    _scheduled.push_back({id, notification});
    return id;
}

void LoggedLocalNotifications::Cancel(int id) {
    log::Info("[Notifications] #{} cancelled", id);
    // An unknown id, such as the -1 that LocalNotificationService starts with, removes nothing.
    std::erase_if(_scheduled, [id](const Scheduled& scheduled) { return scheduled.id == id; });
}

void LoggedLocalNotifications::CancelAllDisplayed() {
    log::Info("[Notifications] Displayed notifications cleared");
}

}  // namespace quorvane
