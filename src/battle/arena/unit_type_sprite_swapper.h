#pragma once
// Gives the pictures of a unit or a building that differ per side the side's own: renderer i takes sprite
// i of the side's list, as far as both lists reach, and renderers past the end keep what they show. A
// rigged body may also wear its cloth in the side's colour.

#include "defs/units/unit_types.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class SpriteRenderer;
class UnitRig;

class UnitTypeSpriteSwapper : public Component {
  public:
    UnitTypeSpriteSwapper(std::vector<SpriteRenderer*> spriteRenderers,
                          std::vector<std::string> playerSprites, std::vector<std::string> enemySprites)
        : _spriteRenderers(std::move(spriteRenderers)),
          _playerSprites(std::move(playerSprites)),
          _enemySprites(std::move(enemySprites)) {}

    // The rig's cloth for each side; none leaves the authored cloth.
    void SetRigCloth(UnitRig* rig, std::optional<std::string> playerCloth,
                     std::optional<std::string> enemyCloth);
    void SetSide(UnitType side);

    const std::vector<SpriteRenderer*>& SpriteRenderers() const { return _spriteRenderers; }

  private:
    std::vector<SpriteRenderer*> _spriteRenderers;
    std::vector<std::string> _playerSprites;
    std::vector<std::string> _enemySprites;
    UnitRig* _rig = nullptr;
    std::optional<std::string> _playerCloth;
    std::optional<std::string> _enemyCloth;
};

}  // namespace quorvane
