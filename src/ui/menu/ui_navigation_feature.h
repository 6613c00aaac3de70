#pragma once
// Keeps a tab of the menu's bar locked until its feature unlocks. While the feature is locked the tab
// shows only its lock mark, and its message tells what unlocks it; once it has seen the feature
// unlocked it stops listening, and the tab's look is left to the focus changes.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace quorvane {

class Image;
class Node;
class Text;
class UIButtonMessage;
class UINavigationButton;

// What a gated tab needs of a feature's run-time state.
class INavigationFeatureItem {
  public:
    virtual ~INavigationFeatureItem() = default;
    virtual bool IsUnlocked() const = 0;
    virtual Event<>& OnFeatureItemStatusChanged() = 0;
};

class INavigationFeatures {
  public:
    virtual ~INavigationFeatures() = default;
    // Null for a guid no feature has.
    virtual INavigationFeatureItem* GetFeatureItem(const std::string& guid) = 0;
};

// The authored part of the feature that the tab shows.
struct NavigationFeatureData {
    std::string guid, icon, title, unlockAtRequirementMessage;
};

class UINavigationFeature : public Component {
  public:
    struct Parts {
        UINavigationButton& navigationButton;
        Image* featureIcon = nullptr;
        Text* featureTitle = nullptr;
        Node* alertMark = nullptr;
        UIButtonMessage* buttonMessage = nullptr;
    };

    UINavigationFeature(Parts parts, NavigationFeatureData featureItemData)
        : _parts(parts), _featureItemData(std::move(featureItemData)) {}

    void Inject(INavigationFeatures& features) {
        _featureItem = features.GetFeatureItem(_featureItemData.guid);
    }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _statusChanged.Disconnect(); }

  private:
    void OnFeatureItemStatusChanged();

    Parts _parts;
    NavigationFeatureData _featureItemData;
    INavigationFeatureItem* _featureItem = nullptr;
    bool _isUnlocked = false;
    Connection _statusChanged;
};

}  // namespace quorvane
