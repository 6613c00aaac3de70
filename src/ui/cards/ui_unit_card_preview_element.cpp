/*
 * Fills in the icon, title and glow on the first enable and skips the work on later ones, as the
 * card is fixed at construction.
 */
#include "ui/cards/ui_unit_card_preview_element.h"

#include "defs/cards/unit_card_item_data.h"
#include "defs/items/rarity.h"
#include "engine/widgets/image.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"

namespace quorvane {

void UIUnitCardPreviewElement::OnEnabled() {
    if (_shown)
        return;
    _shown = true;
    _iconImage.SetSprite(_unitCardData.Icon().name);
    _titleText.SetText(_unitCardData.Title());
    // Without a shadow or rarity data, the glow is left as it was.
    if (_outlineShadow != nullptr)
        if (const RarityData* rarity = _rarityConfig.GetRarityData(_unitCardData.Rarity()))
            _outlineShadow->SetColor(rarity->GetColor());
}

}  // namespace quorvane
