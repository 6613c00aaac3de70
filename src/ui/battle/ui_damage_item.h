#pragma once
// One floating number over a unit or a building: a hit in its damage type's colour, a heal with a "+" in
// green, a critical hit larger and dark with a red outline. The view places it, pops it in and lets it
// drift up and aside, then takes it back. While pooled it is hidden.

#include "core/pools/pool_element.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"

#include <string>

namespace quorvane {

class Damage;
class Text;

class UIDamageItem : public Component, public IPoolElement {
  public:
    explicit UIDamageItem(Text& text) : _text(text) {}

    // The text, colour, outline and size of this damage; the enemy side's heals carry a red outline.
    void Setup(const Damage& damage, bool isEnemySide);

    void OnPoolGet() override;
    void OnPoolRelease() override;

    Text& GetText() const { return _text; }
    bool IsOutlineShadowOn() const { return _isOutlineShadowOn; }
    Color OutlineShadowColor() const { return _outlineShadowColor; }

    static std::string FormatNumber(const Damage& damage);

  private:
    Text& _text;
    Color _defaultTypeColor = Color::Hex("#ffffff");
    Color _enemyTypeColor = Color::Hex("#ff4f4a");
    Color _fireTypeColor = Color::Hex("#ff9a2e");
    Color _reflectionTypeColor = Color::Hex("#c9a4ff");
    Color _healTypeColor{0.2f, 0.9f, 0.3f, 1};
    Color _healShadowColor{0.933f, 0.8f, 0.2f, 1};
    Color _enemyHealShadowColor{0.871f, 0.365f, 0.298f, 1};
    Color _critTypeColor{0, 0, 0, 1};
    Color _critShadowColor{0.89f, 0.31f, 0.24f, 1};
    // The plain numbers' thin outline and the thicker coloured one of crits and heals, in reference pixels.
    Color _plainOutlineColor = Color::Hex("#2b1d3f");
    float _plainOutline = 3;
    float _shadowOutline = 6;
    bool _isOutlineShadowOn = false;
    Color _outlineShadowColor = _plainOutlineColor;
    float _defaultFontSize = 34;
    float _healFontSize = 36;
    float _critFontSize = 40.8f;
};

}  // namespace quorvane
