#pragma once
// The endless event's floating button on the home page: the feature's icon and title, the time left in the
// cycle, and a mark: the alert while a milestone chest waits to be claimed, otherwise the ticket count
// while there is a ticket. It shows only while the feature is unlocked; a tap opens the endless popup at
// once, outside the menu's queue.
//
// The component sits on a holder that stays shown, so that it hears the unlock while the button is hidden.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace quorvane {

class EndlessModeSystem;
class EndlessTicketSystem;
class FeatureItem;
class FeatureUnlockSystem;
class Image;
class Node;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;
class VantorAnalyticsEvents;

class UIEndlessModeFloatingButton : public Component {
  public:
    struct Parts {
        Node& button;  // the shown part
        UIButtonClick& buttonClick;
        Image& featureIcon;
        Text& featureTitle;
        Text& eventTimerText;
        Node& alertMark;
        Node& ticketsIndicator;
        Text& ticketsAmountText;
    };
    struct Systems {
        FeatureUnlockSystem& features;
        EndlessModeSystem& endlessModeSystem;
        EndlessTicketSystem& endlessTicketSystem;
        UIMenuSceneNavigation& navigation;
        VantorAnalyticsEvents& analytics;
    };

    // The feature is looked up by its guid at once.
    UIEndlessModeFloatingButton(Parts parts, Systems systems, const std::string& featureGuid);

    FeatureItem* FeatureItemOf() const { return _featureItemData; }

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void RefreshVisibility();
    void RefreshTimer();
    void RefreshIndicators();
    void OnClicked();

    Parts _parts;
    Systems _systems;
    FeatureItem* _featureItemData = nullptr;
    Connections _connections;
};

}  // namespace quorvane
