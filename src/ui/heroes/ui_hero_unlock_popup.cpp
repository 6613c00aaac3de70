/*
 * Fills the popup with a hero and its new cards, starts the appearing animation, and reports back
 * when the popup hides. SetItem stores the callback and the data that OnHide later passes on, so
 * the two work as a pair for each announcement.
 */
#include "ui/heroes/ui_hero_unlock_popup.h"

#include "ui/cards/card_sounds.h"
#include "ui/cards/ui_unit_card_inventory_element.h"

namespace quorvane {

void UIUnlockedUnitCardElement::SetData(const UnitCardItemData& cardData) {
    _outline.SetSprite(CardFrameOf(_rarityConfig, cardData.Rarity()));
    _iconImage.SetSprite(cardData.Icon().name);
    _titleText.SetText(cardData.Title());
    GetNode().SetActive(true);
}

void UIHeroUnlockPopup::SetItem(const HeroItemData& itemData, OnClosed onClosed) {
    // Without an item for this guid the base part is not filled, but the cards, the animation and
    // the closing callback still go ahead.
    if (HeroItem* hero = CollectibleSystem().GetItemByGuid(itemData.Guid()))
        UIBaseCollectibleInfoPopup::SetItem(*hero);
    _itemData = &itemData;
    _onClosed = std::move(onClosed);
    const UnitCardList cards = itemData.UnlockedUnitCards();
    // The title of the card section leads the list, so it appears before the first card.
    std::vector<Node*> shown{&_animation.newCardsTitleContainer};
    _shownCards = 0;
    for (std::size_t i = 0; i < _animation.unlockedCardElements.size(); ++i) {
        UIUnlockedUnitCardElement& element = *_animation.unlockedCardElements[i];
        // Cards beyond the last element are not shown, and a null card leaves its element hidden.
        // With cards A, null, B and four elements, A and B take elements 0 and 2, and _shownCards
        // is 2.
        if (i < cards.size() && cards[i] != nullptr) {
            element.SetData(*cards[i]);
            shown.push_back(&element.GetNode());
            ++_shownCards;
        } else {
            element.Hide();
        }
    }
    CardUnlockStages stages{_animation.titleHeroContainer, _animation.titleContainer,
                            _animation.titleLineImage,     _animation.heroIconContainer,
                            _animation.confettiContainer,  std::move(shown)};
    CardUnlockTimings timings;
    timings.appearDelay = HERO_APPEAR_DELAY;
    timings.appearDuration = HERO_APPEAR_DURATION;
    timings.lineFillDelay = LINE_FILL_DELAY;
    timings.lineFillDuration = LINE_FILL_DURATION;
    timings.moveDelay = CONTAINER_MOVE_DELAY;
    timings.moveDuration = CONTAINER_MOVE_DURATION;
    timings.detailDuration = CARD_APPEAR_DURATION;
    timings.detailsInTurn = true;
    timings.detailGap = CARD_STAGGER_DELAY;
    _appearSequence.Play(*this, stages, TITLE_HERO_TARGET_POSITION, timings,
                         [this](const char* stage) { PlayCardUnlockStageSound(*this, stage); });
}

void UIHeroUnlockPopup::OnHide() {
    UIBaseCollectibleInfoPopup::OnHide();
    // The sequence is stopped before the callback, so that no stage plays on a closed popup.
    _appearSequence.Kill();
    CallClosedOnce(_onClosed, _itemData);
}

}  // namespace quorvane
