#include "ui/run/ui_enemy_hint_popup.h"

#include "battle/run/hints/enemy_hint_config.h"
#include "defs/units/unit_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace quorvane {

void UIEnemyHintPopup::Show(const EnemyHintEntry& entry) {
    if (const UnitData* unit = entry.UnitData()) {
        _unitIcon.SetSprite(unit->Icon().name.empty() ? _fallbackIcon : unit->Icon().name);
        _unitTitle.SetText(unit->Title());
    }
    _hintDescription.SetText(entry.HintDescription());
    OpenPopup();
}

}  // namespace quorvane
