#pragma once
// The cards tab's panel: its two pages, the heroes and the unit cards, behind a pair of tabs. Each page
// shows exactly while its tab is on, and each tab's mark (its resting look) while it is off. While a hero
// waits to be placed into a slot the tabs give way to the selection's title. The panel opens on the
// heroes each time it is shown.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class HeroSystem;
class Node;
class Toggle;
class VantorAnalyticsEvents;

class UIHeroPanel : public Component {
  public:
    struct Parts {
        Node& tabToggleGroup;  // the node holding both tabs
        Toggle& heroTab;
        Toggle& cardsTab;
        Node& heroContainer;
        Node& cardsContainer;
        Node* heroTabAlert = nullptr;
        Node* cardsTabAlert = nullptr;
        Node* selectionTitle = nullptr;
    };

    UIHeroPanel(Parts parts, HeroSystem& heroSystem, VantorAnalyticsEvents* vantorAnalyticsEvents)
        : _tabToggleGroup(parts.tabToggleGroup),
          _heroTab(parts.heroTab),
          _cardsTab(parts.cardsTab),
          _heroContainer(parts.heroContainer),
          _cardsContainer(parts.cardsContainer),
          _heroTabAlert(parts.heroTabAlert),
          _cardsTabAlert(parts.cardsTabAlert),
          _selectionTitle(parts.selectionTitle),
          _heroSystem(heroSystem),
          _vantorAnalyticsEvents(vantorAnalyticsEvents) {}

    Toggle& HeroTab() const { return _heroTab; }
    Toggle& CardsTab() const { return _cardsTab; }
    bool IsShowingCards() const;

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void OnHeroTabChanged(bool isOn);
    void OnCardsTabChanged(bool isOn);
    void ShowPages();
    void UpdateTabMarkers();
    void UpdateTabVisibility();

    Node& _tabToggleGroup;
    Toggle& _heroTab;
    Toggle& _cardsTab;
    Node& _heroContainer;
    Node& _cardsContainer;
    Node* _heroTabAlert;
    Node* _cardsTabAlert;
    Node* _selectionTitle;
    HeroSystem& _heroSystem;
    VantorAnalyticsEvents* _vantorAnalyticsEvents;
    Connections _connections;
};

}  // namespace quorvane
