#pragma once
// Shows a view only once its menu feature is unlocked, and from the moment it unlocks. It sits on a
// holder that stays shown, so that it hears the unlock while the view itself is hidden.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class INavigationFeatureItem;
class Node;

class UIFeatureVisibility : public Component {
  public:
    // Without a feature the view is always shown.
    UIFeatureVisibility(Node& content, INavigationFeatureItem* feature)
        : _content(content), _feature(feature) {}

    void OnEnabled() override;
    void OnDisabled() override { _statusChanged.Disconnect(); }

  private:
    void Apply();

    Node& _content;
    INavigationFeatureItem* _feature;
    Connection _statusChanged;
};

}  // namespace quorvane
