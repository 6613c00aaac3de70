#pragma once
// The parts of a building's template that are the building's own rather than its kind's: the pictures of
// its model, the body that enemy hits land on, and the animator that towers and ability-cast buildings
// drive. A template is written as content (content/templates/buildings/), so each part reads its authored
// fields when first created.
//
// A building picture that names no sprite shows its card's picture, so the colour variants of one
// building share a drawing while each card keeps its own look.

#include "engine/content/asset_names.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/color.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/shaped_colliders.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace quorvane {

class BaseBuildingData;

class BuildingSprite : public SpriteRenderer {
  public:
    void OnCreated() override;
    // Takes the card's picture when the template names none.
    void ShowCard(const BaseBuildingData& data);

  private:
    SpriteName _sprite;
    glm::vec2 _size{0.0f};  // none: as large as the picture
    Color _tint = Color::White();
    int _sortingOrder = 0;
    BOOST_DESCRIBE_CLASS(BuildingSprite, (SpriteRenderer), (), (), (_sprite, _size, _tint, _sortingOrder))
};

// A solid box on the building's side layer, so that the other side's objects touch it and its area hits
// find it. Player buildings stand on the player's layer, the default.
class BuildingCollider : public BoxCollider {
  public:
    void OnCreated() override;

  private:
    glm::vec3 _size{1.0f};
    glm::vec3 _center{0.0f};
    BOOST_DESCRIBE_CLASS(BuildingCollider, (BoxCollider), (), (), (_size, _center))
};

// A building has no rig, so its animator plays the attack parameters on its own node: the model crouches,
// wider and lower, while "IsPreparingAttack" is set, and springs up for a moment at each "ExecutingAttack".
class BuildingAnimator : public Animator {
  public:
    static constexpr const char* PreparingParameter = "IsPreparingAttack";
    static constexpr const char* ExecutingParameter = "ExecutingAttack";

    void OnCreated() override;
    void OnEnabled() override;
    void Update(float deltaTime) override;

    // 0 at rest, 1 fully crouched.
    float PrepareAmount() const { return _prepare; }
    // 1 at the start of a spring, 0 once it has settled.
    float RecoilAmount() const { return _recoil; }

  private:
    float _crouchAmount = 0.08f;
    float _crouchSpeed = 8;
    float _springAmount = 0.14f;
    float _springDuration = 0.25f;
    glm::vec3 _restScale{1.0f};
    float _prepare = 0;
    float _recoil = 0;
    BOOST_DESCRIBE_CLASS(BuildingAnimator, (Animator), (), (),
                         (_crouchAmount, _crouchSpeed, _springAmount, _springDuration))
};

}  // namespace quorvane
