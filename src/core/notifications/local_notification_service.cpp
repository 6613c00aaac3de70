/*
 * Schedules the game's reminders on one notification channel and clears the displayed ones when
 * the player returns. Initialize comes first: it registers the channel that the notifications
 * name, asks for permission if needed and starts listening to the focus event. The daily reminder
 * is tracked by its id, so that it can be replaced or withdrawn.
 */
#include "core/notifications/local_notification_service.h"

#include "core/notifications/local_notifications.h"
#include "core/time/time_service.h"

namespace quorvane {
namespace {

LocalNotification Notification(const char* title, const char* text, DateTime fireTime) {
    return {LocalNotificationService::CHANNEL_ID, title, text, "icon_small", "icon_large", fireTime};
}

}  // namespace

LocalNotificationService::LocalNotificationService(ILocalNotifications& notifications,
                                                   Event<bool>& focusChanged)
    : _notifications(notifications), _focusChanged(focusChanged) {}

void LocalNotificationService::Initialize() {
    _notifications.RegisterChannel(CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, DEFAULT_IMPORTANCE);
    // Asked for only when not yet granted; the setup goes on without waiting for the answer.
    if (!_notifications.HasPermission(POST_PERMISSION))
        _notifications.RequestPermission(POST_PERMISSION);
    _focusConnection = _focusChanged.Connect([this](bool hasFocus) { OnFocusStatusChanged(hasFocus); });
}

void LocalNotificationService::ScheduleDailyRewardNotification() {
    // The earlier reminder goes first, since its id is about to be overwritten and could not be
    // cancelled afterwards.
    CancelDailyRewardNotification();
    _dailyRewardNotificationId = _notifications.Schedule(
        Notification(DAILY_REWARD_TITLE, DAILY_REWARD_TEXT, TimeService::Now() + TimeSpan(24, 0, 0)));
}

void LocalNotificationService::CancelDailyRewardNotification() {
    // -1 means that no reminder is tracked, which makes a repeated cancel harmless.
    if (_dailyRewardNotificationId == -1)
        return;
    _notifications.Cancel(_dailyRewardNotificationId);
    _dailyRewardNotificationId = -1;
}

// Fires after five seconds. Its id is not kept, so cancelling the daily reminder leaves it alone.
void LocalNotificationService::ScheduleTestNotification() {
    _notifications.Schedule(Notification("Test Notification", "This is a test of the reminders.",
                                         TimeService::Now() + TimeSpan(0, 0, 5)));
}

void LocalNotificationService::OnFocusStatusChanged(bool hasFocus) {
    if (hasFocus)
        _notifications.CancelAllDisplayed();
}

}  // namespace quorvane
