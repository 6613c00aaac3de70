/*
 * Hooks the base element's construction event, so the item is already set when the handler reads
 * its rarity and lock state to colour the tile. The note text is set separately, by whoever fills
 * the list.
 */
#include "ui/cards/ui_unit_card_element.h"

#include "engine/widgets/text.h"
#include "ui/cards/card_frame.h"

namespace quorvane {

UIUnitCardElement::UIUnitCardElement(CollectibleElementParts parts, Image* rarityBackground, Image* outline,
                                     Text* infoLabel)
    : UIBaseCollectibleElement(parts),
      _rarityBackground(rarityBackground),
      _outline(outline),
      _infoLabel(infoLabel) {
    _constructed = OnConstructed.Connect([this](UnitCardItem&) {
        SetupRarityVisuals();
        SetupLockedAlpha();
    });
}

void UIUnitCardElement::SetInfoText(const std::string& text) {
    if (_infoLabel == nullptr)
        return;
    _infoLabel->SetText(text);
    // An empty text hides the label's node, and a later non-empty one shows it again.
    _infoLabel->GetNode().SetActive(!text.empty());
}

void UIUnitCardElement::SetupRarityVisuals() {
    const RarityData* rarity = GetRarityConfig()->GetRarityData(Item()->Data().Rarity());
    if (rarity == nullptr)
        return;
    if (_rarityBackground != nullptr)
        _rarityBackground->SetColor(rarity->FillColor());
    if (_outline != nullptr)
        _outline->SetSprite(CardFrameOf(*GetRarityConfig(), Item()->Data().Rarity()));
}

void UIUnitCardElement::SetupLockedAlpha() {
    Image& icon = ItemIcon();
    // Only the alpha is replaced, 1 when unlocked and 0.6 when locked, so the icon keeps its tint.
    icon.SetColor(icon.GetColor().WithAlpha(Item()->IsUnlocked() ? 1.0f : LOCKED_ALPHA));
}

}  // namespace quorvane
