#pragma once
// The talent screen: one element per talent, in collection order, made once; the draw button with the
// next draw's two prices, each red while the player holds too little; and a mark while a draw can be
// paid. A draw the player cannot pay never happens: when coins are all that is missing, the button
// offers the coins instead, and otherwise it says why it cannot act. A drawn talent is shown in the
// draw popup, which flies it into its place in the grid.

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"

#include <functional>

namespace quorvane {

class Image;
class InventorySystem;
class Node;
class TalentCanDrawTracker;
class TalentCollectionSystem;
class TalentRuntime;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;
class UINotEnoughCoinsPopup;
class UITalentUpgradeElement;
class VantorAnalyticsEvents;

class UITalentCollectionPanel : public Component {
  public:
    static constexpr const char* kPlacement = "talent_collection";

    using ElementFactory = std::function<UITalentUpgradeElement&(Node& grid)>;

    struct Parts {
        Node& grid;
        ElementFactory createElement;
        UIButtonClick& drawButton;
        Image& primaryIcon;
        Text& primaryAmount;
        Image& secondaryIcon;
        Text& secondaryAmount;
        Node& alert;
        Color availableColor = Color::White();
        Color unavailableColor = {1, 0, 0, 1};
    };
    struct Systems {
        TalentCollectionSystem& talents;
        TalentCanDrawTracker& canDraw;
        InventorySystem& inventory;
        VantorAnalyticsEvents* analytics = nullptr;
        UIMenuSceneNavigation* navigation = nullptr;
        // The menu's, looked up when needed; null while the menu has none.
        std::function<UINotEnoughCoinsPopup*()> notEnoughCoins;
    };

    UITalentCollectionPanel(Parts parts, Systems systems)
        : _parts(std::move(parts)), _systems(std::move(systems)) {}

    UITalentUpgradeElement* GetElement(const TalentRuntime& talent) const;

    Event<> OnTalentElementsCreated;
    Event<> OnTalentDrawStarted;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void RefreshPurchase();
    void Draw();
    void OnDrawCompleted(const TalentRuntime& talent);
    UINotEnoughCoinsPopup* NotEnoughCoins() const;

    Parts _parts;
    Systems _systems;
    OrderedMap<const TalentRuntime*, UITalentUpgradeElement*> _elements;
    Connections _elementClicks;
    Connections _connections;
};

class UITalentCollectionAlert : public Component {
  public:
    UITalentCollectionAlert(Node& mark, TalentCanDrawTracker& canDraw) : _mark(mark), _canDraw(canDraw) {}

    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    Node& _mark;
    TalentCanDrawTracker& _canDraw;
    Connection _changed;
};

}  // namespace quorvane
