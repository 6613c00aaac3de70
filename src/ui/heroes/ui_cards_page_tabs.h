#pragma once
// The two halves of the cards page, heroes and unit cards, behind a pair of buttons at its top: the
// chosen half shows and its button is lit. The page opens on the heroes each time it is shown.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class Image;
class Node;
class UIButtonClick;

class UICardsPageTabs : public Component {
  public:
    struct Tab {
        UIButtonClick& button;
        Image& face;
        Node& page;
    };
    UICardsPageTabs(Tab heroes, Tab cards, std::string onSprite, std::string offSprite)
        : _heroes(heroes), _cards(cards), _onSprite(std::move(onSprite)), _offSprite(std::move(offSprite)) {}

    void ShowHeroes() { Show(true); }
    void ShowCards() { Show(false); }
    bool IsShowingCards() const;

    void OnEnabled() override;
    void OnDisabled() override { _clicks.Clear(); }

  private:
    void Show(bool heroes);

    Tab _heroes, _cards;
    std::string _onSprite, _offSprite;
    Connections _clicks;
};

}  // namespace quorvane
