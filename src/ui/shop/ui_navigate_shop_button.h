#pragma once
// A button elsewhere in the menu that opens the shop on one of its sections. It works, and shows its plus
// icon, only while the feature that gates it is unlocked.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class FeatureItem;
class Node;
class RectTransform;
class UIButtonClick;
class UIMenuSceneNavigation;
class VantorAnalyticsEvents;

class UINavigateShopButton : public Component {
  public:
    UINavigateShopButton(UIButtonClick& button, RectTransform* target, FeatureItem* feature, Node* plusIcon,
                         UIMenuSceneNavigation& navigation, VantorAnalyticsEvents& analytics)
        : _button(button),
          _target(target),
          _feature(feature),
          _plusIcon(plusIcon),
          _navigation(navigation),
          _analytics(analytics) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Apply();
    void Click();

    UIButtonClick& _button;
    RectTransform* _target;
    FeatureItem* _feature;
    Node* _plusIcon;
    UIMenuSceneNavigation& _navigation;
    VantorAnalyticsEvents& _analytics;
    Connections _connections;
};

}  // namespace quorvane
