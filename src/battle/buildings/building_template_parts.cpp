/*
 * Hands the authored template fields to the engine components as they are created, and animates a
 * building by scaling its node around the scale it had at creation.
 */
#include "battle/buildings/building_template_parts.h"

#include "defs/buildings/base_building_data.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace quorvane {

void BuildingSprite::OnCreated() {
    if (!_sprite.IsEmpty())
        SetSprite(_sprite.name);
    if (_size.x > 0 && _size.y > 0)
        SetSize(_size);
    SetTint(_tint);
    SetSortingOrder(_sortingOrder);
    SpriteRenderer::OnCreated();
}

void BuildingSprite::ShowCard(const BaseBuildingData& data) {
    if (_sprite.IsEmpty() && !data.Sprite().IsEmpty())
        SetSprite(data.Sprite().name);
}

void BuildingCollider::OnCreated() {
    SetSize(_size);
    SetCenter(_center);
    BoxCollider::OnCreated();
}

void BuildingAnimator::OnCreated() {
    _restScale = GetNode().LocalScale();
}

// Drops a crouch or spring cut short by disabling, so the model starts again from its rest scale.
void BuildingAnimator::OnEnabled() {
    _prepare = 0;
    _recoil = 0;
    GetNode().SetLocalScale(_restScale);
}

void BuildingAnimator::Update(float deltaTime) {
    if (ConsumeTrigger(ExecutingParameter))
        _recoil = 1;
    const float prepareTarget = GetBool(PreparingParameter) ? 1.0f : 0.0f;
    // The cap at 1 keeps a long frame from overshooting the target. At normal speed, 0.05 seconds
    // gives a step of 0.4, so the crouch goes 0, 0.4, 0.64.
    const float step = std::min(1.0f, _crouchSpeed * deltaTime * Speed());
    _prepare += (prepareTarget - _prepare) * step;
    if (_recoil > 0)
        _recoil = std::max(0.0f, _recoil - deltaTime * Speed() / std::max(_springDuration, 0.01f));
    // The spring overrides the crouch: the shot leaves at the top of the jump.
    const float crouch = _crouchAmount * _prepare * (1.0f - _recoil);
    const float spring = _springAmount * _recoil;
    // A full crouch without recoil gives width 1.08 and height 0.92 with the default amounts.
    const float width = 1.0f + crouch - spring * 0.5f;
    const float height = 1.0f - crouch + spring;
    // The picture lies in the x-z plane, so its height on screen is z.
    GetNode().SetLocalScale(glm::vec3(_restScale.x * width, _restScale.y, _restScale.z * height));
}

}  // namespace quorvane
