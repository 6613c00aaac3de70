/*
 * Copies an equipment item's sprites and rarity colour onto the element's widgets and writes the
 * amount after an x, so that 3 reads x3.
 */
#include "ui/rewards/ui_equipment_reward_element.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <string>

namespace quorvane {

void UIEquipmentRewardElement::Construct(const ShownEquipment& item, int amount) {
    _parts.frame.SetSprite(item.frame);
    _parts.typeBackground.SetColor(item.rarityColor);
    _parts.icon.SetSprite(item.icon);
    _parts.typeOutline.SetSprite(item.typeOutlineIcon);
    _parts.amount.SetText("x" + std::to_string(amount));
}

}  // namespace quorvane
