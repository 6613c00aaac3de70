#pragma once
// The toast: a message that rises into view, stays a moment and sinks away, then calls back so the
// project's notification service can show the next. It runs in game time, so a pause freezes it. A new
// message cuts the running one short without its callback.

#include "core/notifications/notification_service.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <string>

namespace quorvane {

class CanvasGroup;
struct SoundData;
class RectTransform;
class Text;

struct NotificationTiming {
    float hiddenOffset = 300;  // how far below its place the toast starts and ends
    float appearDuration = 0.35f;
    float visibleDuration = 2;
    float disappearDuration = 0.35f;
};

class UINotification : public Component, public IToastView {
  public:
    using Timing = NotificationTiming;

    UINotification(CanvasGroup& canvasGroup, RectTransform& messageTransform, Text& messageValue,
                   const SoundData* appearSound = nullptr, Timing timing = {})
        : _canvasGroup(canvasGroup),
          _messageTransform(messageTransform),
          _messageValue(messageValue),
          _appearSound(appearSound),
          _timing(timing) {}

    void Show(const std::string& message, std::function<void()> onCompleted) override;
    void Show(const std::string& message) { Show(message, {}); }

  private:
    void SetOffset(float y);

    CanvasGroup& _canvasGroup;
    RectTransform& _messageTransform;
    Text& _messageValue;
    const SoundData* _appearSound;
    Timing _timing;
    TweenHandle _sequence;
};

}  // namespace quorvane
