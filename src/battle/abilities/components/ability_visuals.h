#pragma once
// The pictures of ability object templates as content writes them: a sprite of the library with its
// size, pivot, tint and drawing order, and a particle effect with the settings an effect varies. Both
// apply their authored fields when first created, like the trigger sphere.

#include "engine/content/asset_names.h"
#include "engine/gfx/color.h"
#include "engine/gfx/particle_system.h"
#include "engine/gfx/sprite_renderer.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

namespace quorvane {

class AbilitySprite : public SpriteRenderer {
  public:
    void OnCreated() override;

    SpriteName sprite;
    glm::vec2 size{0.0f};  // none: as large as the picture
    glm::vec2 pivot{0.5f, 0.5f};
    Color tint = Color::White();
    int sortingOrder = 0;

  private:
    BOOST_DESCRIBE_CLASS(AbilitySprite, (SpriteRenderer), (sprite, size, pivot, tint, sortingOrder), (), ())
};

// A pooled object shows its effect afresh each time it is put into play.
class AbilityParticles : public ParticleSystem {
  public:
    void OnCreated() override;
    void OnEnabled() override;

    SpriteName sprite{"fx/dot"};
    float duration = 1;
    bool looping = false;
    bool playOnStart = true;
    glm::vec2 lifetime{0.4f, 0.7f};
    glm::vec2 speed{1.0f, 2.0f};
    glm::vec2 size{0.15f, 0.25f};
    Color startColor = Color::White();
    Color endColor = Color::Clear();
    float rate = 0;
    float radius = 0;
    int sortingOrder = 1;

  private:
    BOOST_DESCRIBE_CLASS(AbilityParticles, (ParticleSystem),
                         (sprite, duration, looping, playOnStart, lifetime, speed, size, startColor, endColor,
                          rate, radius, sortingOrder),
                         (), ())
};

}  // namespace quorvane
