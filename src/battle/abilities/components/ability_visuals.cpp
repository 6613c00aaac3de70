/*
 * Copies the authored fields into the renderer or the particle settings before the base OnCreated
 * runs, so the base starts with them. Nothing copies them again, so a field changed after creation
 * has no effect, except playOnStart, which is read at each enable.
 */
#include "battle/abilities/components/ability_visuals.h"

namespace quorvane {

void AbilitySprite::OnCreated() {
    SetSprite(sprite.name);
    if (size.x > 0 && size.y > 0)
        SetSize(size);
    SetPivot(pivot);
    SetTint(tint);
    SetSortingOrder(sortingOrder);
    SpriteRenderer::OnCreated();
}

void AbilityParticles::OnCreated() {
    ParticleSettings& settings = Settings();
    settings.sprite = sprite.name;
    settings.duration = duration;
    settings.looping = looping;
    settings.playOnStart = playOnStart;
    settings.lifetime = {lifetime.x, lifetime.y};
    settings.speed = {speed.x, speed.y};
    settings.size = {size.x, size.y};
    settings.startColor = startColor;
    settings.endColor = endColor;
    settings.rate = rate;
    settings.radius = radius;
    SetSortingOrder(sortingOrder);
    ParticleSystem::OnCreated();
}

void AbilityParticles::OnEnabled() {
    ParticleSystem::OnEnabled();
    // Drops particles left from the object's previous use before playing again.
    Clear();
    if (playOnStart)
        Play();
}

}  // namespace quorvane
