/*
 * Turns one damage record into the look and text of a floating number. Setup writes every style
 * property it varies on each call, so a pooled item carries nothing over from its last use, and
 * the pool hooks only switch the node on and off.
 */
#include "ui/battle/ui_damage_item.h"

#include "battle/combat/damage.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

#include <fmt/format.h>
#include <cmath>

namespace quorvane {

std::string UIDamageItem::FormatNumber(const Damage& damage) {
    const bool isHeal = damage.DamageType == DamageType::HEAL;
    // Rounded half away from zero, as a fixed format with no decimals shows it; never "-0".
    const double rounded = std::round(static_cast<double>(damage.FinalValue));
    // The zero test also catches negative zero, which compares equal to 0: -0.3 rounds to -0.0 and
    // prints "0".
    return fmt::format("{}{:.0f}", isHeal ? "+" : "", rounded == 0 ? 0.0 : rounded);
}

void UIDamageItem::Setup(const Damage& damage, bool isEnemySide) {
    const bool isHeal = damage.DamageType == DamageType::HEAL;
    // A critical heal keeps the heal's colour, plus sign and font size, so it does not count as a
    // crit here.
    const bool isCrit = damage.HasCrit && !isHeal;

    Color color = _defaultTypeColor;
    if (isCrit) {
        color = _critTypeColor;
    } else {
        switch (damage.DamageType) {
            case DamageType::ENEMY:
                color = _enemyTypeColor;
                break;
            case DamageType::REFLECTION:
                color = _reflectionTypeColor;
                break;
            case DamageType::FIRE:
                color = _fireTypeColor;
                break;
            case DamageType::HEAL:
                color = _healTypeColor;
                break;
            default:
                break;
        }
    }

    _isOutlineShadowOn = damage.HasCrit || isHeal;
    // Crits are taken by the first branch, so an outline that is on in the second belongs to a
    // heal, and the side matters for heals alone.
    if (isCrit)
        _outlineShadowColor = _critShadowColor;
    else if (_isOutlineShadowOn)
        _outlineShadowColor = isEnemySide ? _enemyHealShadowColor : _healShadowColor;
    else
        _outlineShadowColor = _plainOutlineColor;

    // Starts from the current style so that the font and overflow given when the item was made
    // survive.
    TextStyle style = _text.Style();
    style.color = color;
    style.outline = _isOutlineShadowOn ? _shadowOutline : _plainOutline;
    style.outlineColor = _outlineShadowColor;
    style.size = isHeal ? _healFontSize : damage.HasCrit ? _critFontSize : _defaultFontSize;
    _text.SetStyle(style);
    _text.SetText(FormatNumber(damage));
}

void UIDamageItem::OnPoolGet() {
    GetNode().SetActive(true);
}

void UIDamageItem::OnPoolRelease() {
    GetNode().SetActive(false);
}

}  // namespace quorvane
