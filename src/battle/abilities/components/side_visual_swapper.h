#pragma once
// One template serves the abilities of both sides; the swapper gives it an enemy look. Bound to an enemy
// ability, the listed sprites, tints and particle colours switch to their enemy variants; bound to any
// other, back to what the template was authored with, recorded at the first binding. Renderers are named
// by their node's path under the swapper's node, empty for its own node.

#include "defs/units/unit_types.h"
#include "engine/content/asset_names.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class Drawable;
class Node;
class ParticleSystem;
class SpriteRenderer;

class SideSpriteSwap {
  public:
    void CacheDefault(Node& root);
    void Apply(bool isEnemy);

    std::string renderer;
    SpriteName enemySprite;  // none: no picture on the enemy side

  private:
    SpriteRenderer* _renderer = nullptr;
    std::string _defaultSprite;
    BOOST_DESCRIBE_CLASS(SideSpriteSwap, (), (renderer, enemySprite), (), ())
};

// The engine draws every renderer with one shader; what a side changes of a renderer's look is its tint.
class SideMaterialSwap {
  public:
    void CacheDefault(Node& root);
    void Apply(bool isEnemy);

    std::string renderer;
    Color enemyTint = Color::White();

  private:
    Drawable* _renderer = nullptr;
    Color _defaultTint;
    BOOST_DESCRIBE_CLASS(SideMaterialSwap, (), (renderer, enemyTint), (), ())
};

class SideParticleColorSwap {
  public:
    void CacheDefault(Node& root);
    void Apply(bool isEnemy);

    std::string particleSystem;
    Color enemyStartColor{1, 0, 0, 1};

  private:
    ParticleSystem* _particleSystem = nullptr;
    // The whole colour setting: a particle fades from its start colour to its end colour.
    Color _defaultStartColor;
    Color _defaultEndColor;
    BOOST_DESCRIBE_CLASS(SideParticleColorSwap, (), (particleSystem, enemyStartColor), (), ())
};

class SideVisualSwapper : public Component {
  public:
    void SetSide(UnitType side);
    void CacheDefaults();
    bool IsDefaultCached() const { return _isDefaultCached; }

    std::vector<SideSpriteSwap> spriteSwaps;
    std::vector<SideMaterialSwap> materialSwaps;
    std::vector<SideParticleColorSwap> particleColorSwaps;

  private:
    bool _isDefaultCached = false;
    BOOST_DESCRIBE_CLASS(SideVisualSwapper, (Component), (spriteSwaps, materialSwaps, particleColorSwaps), (),
                         ())
};

}  // namespace quorvane
