/*
 * Fills the enemy hint popup and opens it. The picture is either one icon or a stack of rig parts:
 * showing one switches the other off, and an enemy with neither gets the fallback icon.
 */
#include "ui/run/ui_enemy_hint_popup.h"

#include "battle/run/hints/enemy_hint_config.h"
#include "defs/units/unit_data.h"
#include "engine/gfx/unit_rig.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"

namespace quorvane {

void UIEnemyHintPopup::Show(const EnemyHintEntry& entry) {
    std::vector<std::string> portrait;
    std::string icon = _fallbackIcon;
    if (const UnitData* unit = entry.UnitData()) {
        // An icon of the unit's own wins over its rig. If the rig gives parts, the fallback is
        // still set on the icon, but its node is off.
        if (!unit->Icon().name.empty())
            icon = unit->Icon().name;
        else if (const RigRecord* rig = unit->Rig())
            portrait = RigPartSprites(*rig);
        _unitTitle.SetText(unit->Title());
    }
    _unitIcon.SetSprite(icon);
    _unitIcon.GetNode().SetActive(portrait.empty());
    ShowPortrait(portrait);
    _hintDescription.SetText(entry.HintDescription());
    OpenPopup();
}

// Pictures are added up to the largest count needed so far. After a rig of 5 parts, one of 3
// reuses the first three and switches two off; an empty list switches all off.
void UIEnemyHintPopup::ShowPortrait(const std::vector<std::string>& sprites) {
    _unitPortrait.SetActive(!sprites.empty());
    while (_portraitParts.size() < sprites.size()) {
        Image& part =
            kit::AddPicture(_unitPortrait, "Part" + std::to_string(_portraitParts.size()), std::string());
        part.GetNode().GetComponent<RectTransform>()->Stretch();
        _portraitParts.push_back(&part);
    }
    for (std::size_t i = 0; i < _portraitParts.size(); ++i) {
        const bool used = i < sprites.size();
        if (used)
            _portraitParts[i]->SetSprite(sprites[i]);
        _portraitParts[i]->GetNode().SetActive(used);
    }
}

}  // namespace quorvane
