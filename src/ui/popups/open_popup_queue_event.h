#pragma once
// The queue event that shows a popup: the queue's completion becomes the popup's closing callback. A popup
// that is already gone completes at once, so that it cannot hold the queue.

#include "engine/base/handle.h"
#include "meta/event_queue/queue_event.h"
#include "ui/popups/ui_base_popup.h"

namespace quorvane {

class OpenPopupQueueEvent : public IQueueEvent {
  public:
    OpenPopupQueueEvent(UIBasePopup& popup, EventPriority priority = EventPriority::Normal)
        : _popup(popup), _priority(priority) {}

    int Priority() const override { return static_cast<int>(_priority); }
    void Execute(std::function<void()> onComplete) override;

  private:
    Handle<UIBasePopup> _popup;
    EventPriority _priority;
};

}  // namespace quorvane
