#pragma once
// The upgrade track's screen: every step of the track in one scrolling column, the first at the bottom,
// with the level each group needs on its last step, an alert on the next step while it can be bought,
// and the step's message with its buy button. It opens on the next step and glides on after each buy.

#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <map>
#include <vector>

namespace quorvane {

class Image;
class Node;
class PlayerLevelSystem;
class PlayerUpgradeData;
class PlayerUpgradesConfig;
class PlayerUpgradesSystem;
class RectTransform;
class UIPlayerUpgradeElement;
class UIPlayerUpgradeMessage;

class UIPlayerUpgradesPanel : public UIBasePopup {
  public:
    static constexpr float ELEMENT_HEIGHT = 300;
    static constexpr float kScrollSeconds = 0.75f;

    // Makes one unconstructed element under the content, named after the template.
    using ElementFactory = std::function<UIPlayerUpgradeElement&(Node& content, const std::string& name)>;

    struct Parts {
        UIButtonClick& closeButton;
        Image* background = nullptr;
        RectTransform& viewport;
        RectTransform& content;  // anchored along the viewport's top
        UIPlayerUpgradeMessage& message;
        ElementFactory createElement;
        std::string templateName = "UIPlayerUpgradeElement";
    };
    struct Systems {
        const PlayerUpgradesConfig& config;
        PlayerUpgradesSystem& upgrades;
        PlayerLevelSystem& level;
    };

    UIPlayerUpgradesPanel(Parts parts, Systems systems);

    // Once the elements exist; never for an empty track.
    Event<> OnUpgradeElementsCreated;

    // Makes the elements; the builder calls it once the panel is in place.
    void CreateElements();
    void RefreshScrollPosition();
    // Where the content sits for the current step: centred on it, within the content's ends.
    float ScrollPosition() const;

    const std::vector<UIPlayerUpgradeElement*>& Elements() const { return _elements; }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    float ViewportHeight() const;
    void ApplyScrollPosition();
    void RefreshLevelMarkers();
    void RefreshUpgradeAlert();
    void OnUpgradeIndexChanged();
    void ShowMessage(int index, const PlayerUpgradeData& data, RectTransform& target);

    Parts _parts;
    Systems _systems;
    std::vector<UIPlayerUpgradeElement*> _elements;         // in track order
    std::map<int, UIPlayerUpgradeElement*> _levelElements;  // the last step of each level group
    UIPlayerUpgradeElement* _markedElement = nullptr;
    int _markedLevel = 0;
    int _shownUpgradeIndex = 0;
    TweenHandle _scroll;
    Connections _connections;
};

}  // namespace quorvane
