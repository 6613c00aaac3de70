#include "ui/heroes/ui_cards_page_tabs.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

bool UICardsPageTabs::IsShowingCards() const {
    return _cards.page.IsActiveSelf();
}

void UICardsPageTabs::OnEnabled() {
    _clicks += _heroes.button.OnClick().Connect([this] { Show(true); });
    _clicks += _cards.button.OnClick().Connect([this] { Show(false); });
    Show(true);
}

void UICardsPageTabs::Show(bool heroes) {
    // The page that goes is hidden first, so that leaving the heroes ends a selection before the cards show.
    (heroes ? _cards : _heroes).page.SetActive(false);
    (heroes ? _heroes : _cards).page.SetActive(true);
    _heroes.face.SetSprite(heroes ? _onSprite : _offSprite);
    _cards.face.SetSprite(heroes ? _offSprite : _onSprite);
}

}  // namespace quorvane
