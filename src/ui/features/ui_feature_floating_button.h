#pragma once
// The floating button of a menu feature on the home page, as the daily rewards and the patrol have.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace quorvane {

class FeatureItem;
class FeatureItemData;
class Image;
class Node;
class Text;
class UIButtonClick;
class VantorAnalyticsEvents;

// The floating button of a menu feature: hidden until the feature unlocks, and opening its popup.
class UIFeatureFloatingButton : public Component {
  public:
    struct Parts {
        const FeatureItemData& featureItemData;
        UIButtonClick& buttonClick;
        Image& featureIcon;
        Text& featureTitle;
        Node& buttonObject;  // what is hidden while the feature is locked
    };
    UIFeatureFloatingButton(Parts parts, FeatureItem* featureItem, VantorAnalyticsEvents* analytics,
                            std::string analyticsName, std::function<void()> open)
        : _parts(parts),
          _featureItem(featureItem),
          _vantorAnalyticsEvents(analytics),
          _analyticsName(std::move(analyticsName)),
          _open(std::move(open)) {}
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();
    void OnClick();

    Parts _parts;
    FeatureItem* _featureItem;
    VantorAnalyticsEvents* _vantorAnalyticsEvents;
    std::string _analyticsName;
    std::function<void()> _open;
    bool _isSetUp = false;
    Connections _connections;
};

}  // namespace quorvane
