#pragma once
// The endless tickets in the endless popup: the ticket's icon, the count over the daily allowance, the
// time to the next daily top-up while the count is below it, and a button that offers more. A new count
// counts up or down to itself over a second, and a count that grows makes the view pulse.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class EndlessTicketSystem;
class Image;
class Node;
class RectTransform;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;

class UIEndlessTicketView : public Component {
  public:
    static constexpr float AMOUNT_TWEEN_DURATION = 1.0f;
    static constexpr float AMOUNT_PUNCH_SCALE = 1.1f;

    struct Parts {
        RectTransform& targetContainer;  // the part that pulses
        Image& iconImage;
        Text& amountValue;
        Text& timeToResetValue;
        UIButtonClick& purchaseTicketButton;
        Node& plusIcon;
    };

    UIEndlessTicketView(Parts parts, EndlessTicketSystem& endlessTicketSystem,
                        UIMenuSceneNavigation& navigation)
        : _parts(parts), _endlessTicketSystem(endlessTicketSystem), _navigation(navigation) {}

    // The menu tutorial turns the purchase off while it runs.
    void SetPurchaseAvailable(bool isAvailable);
    int DisplayedAmount() const { return _previousAmount; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnAmountChanged(int amount);
    void AnimateAmount(int amount);
    void WriteAmount(int amount);
    void RefreshTime();

    Parts _parts;
    EndlessTicketSystem& _endlessTicketSystem;
    UIMenuSceneNavigation& _navigation;
    int _previousAmount = 0;
    Connections _connections;
    TweenHandle _punch, _count;
};

}  // namespace quorvane
