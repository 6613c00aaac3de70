/*
 * Lets a node act when a component on it reports arrival. The base finds that source once, at
 * creation, and listens to it while enabled; the subclasses answer in OnArrived by switching off a
 * collider, releasing the object after a delay, exploding, or fading a sprite out. ReadyToUse
 * undoes what the last arrival changed or takes in what the next one needs, so it has to run
 * before the arrival.
 */
#include "battle/abilities/components/destination_reactions.h"

#include "battle/abilities/components/component_stats.h"
#include "battle/combat/ability_extensions.h"
#include "core/sound/audio_service.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

namespace quorvane {
namespace {

Node* PathOrSelf(Node& node, const std::string& path) {
    return path.empty() ? &node : node.Find(path);
}

}  // namespace

// Takes the first component on this node that reports arrivals; if there is none, the reaction
// never fires.
void DestinationReaction::OnCreated() {
    for (std::size_t i = 0; i < GetNode().ComponentCount() && _destinationReached == nullptr; ++i)
        _destinationReached = dynamic_cast<IDestinationReached*>(&GetNode().ComponentAt(i));
}

void DestinationReaction::OnEnabled() {
    if (_destinationReached != nullptr)
        _arrival = _destinationReached->OnDestinationReached().Connect([this] { OnArrived(); });
}

void DestinationReaction::OnDisabled() {
    _arrival.Disconnect();
}

Collider* DisableColliderOnDestinationReached::Target() {
    Node* node = PathOrSelf(GetNode(), collider);
    return node ? node->GetComponent<Collider>() : nullptr;
}

// The last arrival left the collider off, so each new use has to switch it on again.
void DisableColliderOnDestinationReached::ReadyToUse(AbilityObject&) {
    if (Collider* found = Target())
        found->SetEnabled(true);
}

void DisableColliderOnDestinationReached::OnArrived() {
    if (Collider* found = Target())
        found->SetEnabled(false);
}

void ReleaseOnDestinationReached::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
}

void ReleaseOnDestinationReached::OnArrived() {
    AbilityObject* object = _abilityObject;
    if (object != nullptr && object->IsInPlay())
        object->DelayedCall(releaseDelay, [object] { object->Release(); });
}

void ExplodeOnDestinationReached::OnCreated() {
    // The base has to run as well, or no arrival source is found and the explosion never comes.
    DestinationReaction::OnCreated();
    for (std::size_t i = 0; i < GetNode().ComponentCount(); ++i)
        if (auto* listener = dynamic_cast<IAbilityObjectExplosionListener*>(&GetNode().ComponentAt(i)))
            _explosionListeners.push_back(listener);
}

void ExplodeOnDestinationReached::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    // Read once per use, so a radius that changes on the way does not alter this explosion.
    _radius = FinalStatOf(abilityObject, AbilityStatType::RADIUS, 0);
}

void ExplodeOnDestinationReached::OnArrived() {
    AbilityObject& object = *_abilityObject;
    Node* point = PathOrSelf(GetNode(), explodeTransform);
    const glm::vec3 at = (point ? point : &GetNode())->WorldPosition();
    // The explosion itself comes before the listeners, which are given the same point and radius,
    // and the release waits until they have all had their turn.
    AbilityExtensions::Explode(at, object, object.EnemyLayerMask, _radius);
    // A hit may have ended the object's use (its ability gone, or something released it).
    for (IAbilityObjectExplosionListener* listener : _explosionListeners)
        if (object.IsInPlay() && object.Ability() != nullptr)
            listener->OnAbilityObjectExploded(at, _radius);
    if (object.IsInPlay())
        object.Release();
    if (explosionSFX)
        AudioService::PlaySfx(&*explosionSFX);
}

void FadeInOnDestinationReached::OnCreated() {
    DestinationReaction::OnCreated();
    Node* node = PathOrSelf(GetNode(), spriteRenderer);
    _spriteRenderer = node ? node->GetComponent<SpriteRenderer>() : nullptr;
}

void FadeInOnDestinationReached::ReadyToUse(AbilityObject&) {
    if (_spriteRenderer == nullptr)
        return;
    // Remembered at the first use, once every part of the clone has applied its authored look.
    if (!_initialCached) {
        _initialColor = _spriteRenderer->Tint();
        _initialSortingOrder = _spriteRenderer->SortingOrder();
        _initialCached = true;
    }
    // A fade still running from the last use would go on lowering the alpha after the tint is
    // restored, so it is killed first.
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
        tweens->KillTweensOf(*_spriteRenderer);
    _spriteRenderer->SetTint(_initialColor);
    _spriteRenderer->SetSortingOrder(_initialSortingOrder);
}

void FadeInOnDestinationReached::OnArrived() {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (_spriteRenderer == nullptr || tweens == nullptr)
        return;
    SpriteRenderer& sprite = *_spriteRenderer;
    // Puts the sprite behind those of order 0 and above while it fades; the next ReadyToUse brings
    // the old order back.
    sprite.SetSortingOrder(-1);
    // Goes from the alpha the sprite has now down to 0, changing only the alpha of its current
    // tint at each step. Naming the sprite as the target is what lets ReadyToUse find this tween
    // and kill it.
    tweens
        ->To<float>([&sprite] { return sprite.Tint().a; },
                    [&sprite](const float& alpha) { sprite.SetTint(sprite.Tint().WithAlpha(alpha)); }, 0.0f,
                    duration)
        .SetTarget(sprite);
}

}  // namespace quorvane
