#pragma once
// The game's one local notification: a reminder, a day after the player claims the daily reward, that
// the next one is ready. The reminder's id lives only in memory, so after a restart an earlier reminder
// is no longer known and stays scheduled. Notifications on display are cleared when the player comes back.

#include "engine/base/event.h"

namespace quorvane {

class ILocalNotifications;

class LocalNotificationService {
  public:
    static constexpr const char* CHANNEL_ID = "daily_rewards";
    static constexpr const char* CHANNEL_NAME = "Daily Rewards";
    static constexpr const char* CHANNEL_DESCRIPTION = "Daily reward reminders";
    static constexpr const char* DAILY_REWARD_TITLE = "Your daily reward is ready!";
    static constexpr const char* DAILY_REWARD_TEXT = "Come back and claim your daily reward!";
    static constexpr const char* POST_PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr int DEFAULT_IMPORTANCE = 3;

    // The focus event raises true when the application comes back to the foreground.
    LocalNotificationService(ILocalNotifications& notifications, Event<bool>& focusChanged);

    void Initialize();
    // Replaces the pending reminder with one a day from now (local time).
    void ScheduleDailyRewardNotification();
    void CancelDailyRewardNotification();
    // For the debug options: one in five seconds, not remembered.
    void ScheduleTestNotification();

    int PendingReminderId() const { return _dailyRewardNotificationId; }

  private:
    void OnFocusStatusChanged(bool hasFocus);

    ILocalNotifications& _notifications;
    Event<bool>& _focusChanged;
    int _dailyRewardNotificationId = -1;
    Connection _focusConnection;
};

}  // namespace quorvane
