/*
 * Rebuilds the list of modifier lines for an item, pairing the definition's modifiers with
 * rarities by position. Each line gets its rarity's colour, the modifier's text and whether the
 * item's rarity is still too low for it.
 */
#include "ui/equipment/ui_equipment_upgrades_view.h"

#include "defs/items/rarity.h"
#include "defs/stats/base_modifier.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/equipment/equipment_item.h"
#include "meta/equipment/equipment_item_data.h"

namespace quorvane {

void UIEquipmentModifierElement::Construct(Color color, std::string description, bool locked) {
    _parts.unlockedIcon.GetNode().SetActive(!locked);
    _parts.unlockedIcon.SetColor(color);
    _parts.lockedIcon.SetActive(locked);
    _parts.description.SetText(std::move(description));
    _parts.description.SetStyle(locked ? _parts.lockedStyle : _parts.unlockedStyle);
}

void UIEquipmentUpgradesView::Construct(const EquipmentItem& item) {
    // Destroying waits for the frame's end; hidden at once, the old lines take no room meanwhile.
    for (std::size_t i = _layout.ChildCount(); i-- > 0;) {
        // With three children the loop visits 2, 1 and 0; with none it ends at once.
        _layout.Child(i).SetActive(false);
        _layout.Child(i).Destroy();
    }
    // The first modifier belongs to RARE and each later one to the next rarity value, so the order
    // in the definition matters. A null modifier still takes its line, with no text.
    int rarity = static_cast<int>(RarityType::RARE);
    for (const auto& modifier : item.Data().EquipmentModifiers()) {
        const auto type = static_cast<RarityType>(rarity);
        const RarityData* data = _rarities.GetRarityData(type);
        UIEquipmentModifierElement& element = _createElement(_layout);
        element.Construct(data != nullptr ? data->GetColor() : Color::White(),
                          modifier != nullptr ? modifier->GetDescription() : std::string(),
                          static_cast<int>(item.Rarity()) < rarity);
        // Modifiers beyond the last rarity get no line.
        if (_rarities.IsLastType(type))
            break;
        ++rarity;
    }
}

}  // namespace quorvane
