/*
 * Dresses a unit or building for its side by setting sprites and, when a rig is given, its cloth
 * colour. SetRigCloth only stores the choice, so it shows at the next SetSide.
 */
#include "battle/arena/unit_type_sprite_swapper.h"

#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/unit_rig.h"

#include <algorithm>

namespace quorvane {

void UnitTypeSpriteSwapper::SetRigCloth(UnitRig* rig, std::optional<std::string> playerCloth,
                                        std::optional<std::string> enemyCloth) {
    _rig = rig;
    _playerCloth = std::move(playerCloth);
    _enemyCloth = std::move(enemyCloth);
}

void UnitTypeSpriteSwapper::SetSide(UnitType side) {
    const std::vector<std::string>& sprites = side == UnitType::ENEMY ? _enemySprites : _playerSprites;
    // With three renderers and two sprites the count is 2 and the third renderer is left alone. A
    // null renderer is skipped but still uses up its index.
    const std::size_t count = std::min(_spriteRenderers.size(), sprites.size());
    for (std::size_t i = 0; i < count; ++i)
        if (_spriteRenderers[i] != nullptr)
            _spriteRenderers[i]->SetSprite(sprites[i]);
    if (_rig != nullptr)
        _rig->SetClothColor(side == UnitType::ENEMY ? _enemyCloth : _playerCloth);
}

}  // namespace quorvane
