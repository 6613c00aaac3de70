#include "battle/abilities/components/side_visual_swapper.h"

#include "engine/gfx/particle_system.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

namespace quorvane {
namespace {

template <class T>
T* Find(Node& root, const std::string& path) {
    Node* node = path.empty() ? &root : root.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

void SideSpriteSwap::CacheDefault(Node& root) {
    _renderer = Find<SpriteRenderer>(root, renderer);
    if (_renderer != nullptr)
        _defaultSprite = _renderer->Sprite();
}

void SideSpriteSwap::Apply(bool isEnemy) {
    if (_renderer != nullptr)
        _renderer->SetSprite(isEnemy ? enemySprite.name : _defaultSprite);
}

void SideMaterialSwap::CacheDefault(Node& root) {
    _renderer = Find<Drawable>(root, renderer);
    if (_renderer != nullptr)
        _defaultTint = _renderer->Tint();
}

void SideMaterialSwap::Apply(bool isEnemy) {
    if (_renderer != nullptr)
        _renderer->SetTint(isEnemy ? enemyTint : _defaultTint);
}

void SideParticleColorSwap::CacheDefault(Node& root) {
    _particleSystem = Find<ParticleSystem>(root, particleSystem);
    if (_particleSystem != nullptr) {
        _defaultStartColor = _particleSystem->Settings().startColor;
        _defaultEndColor = _particleSystem->Settings().endColor;
    }
}

void SideParticleColorSwap::Apply(bool isEnemy) {
    if (_particleSystem == nullptr)
        return;
    ParticleSettings& settings = _particleSystem->Settings();
    // The enemy look is one constant colour: it does not fade towards another.
    settings.startColor = isEnemy ? enemyStartColor : _defaultStartColor;
    settings.endColor = isEnemy ? enemyStartColor.WithAlpha(_defaultEndColor.a) : _defaultEndColor;
}

void SideVisualSwapper::SetSide(UnitType side) {
    if (!_isDefaultCached)
        CacheDefaults();
    const bool isEnemy = side == UnitType::ENEMY;
    for (SideSpriteSwap& swap : spriteSwaps)
        swap.Apply(isEnemy);
    for (SideMaterialSwap& swap : materialSwaps)
        swap.Apply(isEnemy);
    for (SideParticleColorSwap& swap : particleColorSwaps)
        swap.Apply(isEnemy);
}

void SideVisualSwapper::CacheDefaults() {
    for (SideSpriteSwap& swap : spriteSwaps)
        swap.CacheDefault(GetNode());
    for (SideMaterialSwap& swap : materialSwaps)
        swap.CacheDefault(GetNode());
    for (SideParticleColorSwap& swap : particleColorSwaps)
        swap.CacheDefault(GetNode());
    _isDefaultCached = true;
}

}  // namespace quorvane
