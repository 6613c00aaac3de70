#pragma once
// A unit card as a list of cards shows it, such as a chest's content: in its rarity's colours, dimmed
// while locked, with an optional note under it.

#include "meta/cards/hero_item.h"
#include "meta/cards/unit_card_item.h"
#include "ui/cards/ui_base_collectible_element.h"

#include <string>

namespace quorvane {

class Text;

class UIUnitCardElement final : public UIBaseCollectibleElement<UnitCardItem, UnitCardItemData> {
  public:
    static constexpr float LOCKED_ALPHA = 0.6f;

    // All three are optional.
    UIUnitCardElement(CollectibleElementParts parts, Image* rarityBackground, Image* outline,
                      Text* infoLabel);

    // Shown only when there is something to say.
    void SetInfoText(const std::string& text);

  private:
    void SetupRarityVisuals();
    void SetupLockedAlpha();

    Image* _rarityBackground;
    Image* _outline;
    Text* _infoLabel;
    Connection _constructed;
};

// A hero as a list of cards shows it.
class UIHeroElement final : public UIBaseCollectibleElement<HeroItem, HeroItemData> {
  public:
    using UIBaseCollectibleElement::UIBaseCollectibleElement;
};

}  // namespace quorvane
