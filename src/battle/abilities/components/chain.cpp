/*
 * Runs one jump at a time through a small state machine. TryBeginNextSegment picks a target and
 * takes a link from the pool, UpdateTravel moves the head, and OnTargetReached applies the damage
 * and asks for the next jump. When none can begin, the state turns to WaitingForExpiry, and Update
 * only waits for the finished links to run out before it releases the object. The current and last
 * targets are held through handles, since a unit may go while a link is on its way.
 */
#include "battle/abilities/components/chain.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/components/ray_visuals.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/battle_clock.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "engine/base/log.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace quorvane {

void ChainSegment::OnCreated() {
    _spriteRenderer = GetNode().GetComponentInChildren<quorvane::SpriteRenderer>();
}

// Clears what the last run left before the first jump begins. If that jump finds no target, the
// object is already released when this call returns.
void Chain::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _activeSegments.clear();
    _hitEnemies.clear();
    _currentSegment = nullptr;
    _currentChainSegment = nullptr;
    _currentTarget.Reset();
    _lastHit.Reset();
    _positionY = GetNode().WorldPosition().y;
    // Rounded, not cut off: 2.6 becomes 3 targets.
    _remainingTargets = static_cast<int>(
        std::nearbyint(area_hits::FinalStat(abilityObject, AbilityStatType::TARGETS_AMOUNT, 0)));
    _castRange = area_hits::FinalStat(abilityObject, AbilityStatType::CAST_RANGE, 0);
    _jumpDamageBonus = area_hits::FinalStat(abilityObject, AbilityStatType::JUMP_DAMAGE_BONUS, 0);
    if (AbilityObjectPoolContainer* pools = abilityObject.AbilityObjectPoolContainer())
        pools->CreatePool(_lineSegmentPrefab.Get(), _segmentPoolSize);
    const glm::vec3 position = GetNode().WorldPosition();
    _segmentStart = {position.x, _positionY, position.z};
    _state = ChainState::Travelling;
    if (!TryBeginNextSegment())
        abilityObject.Release();
}

float Chain::Now() const {
    AbilityObjectPoolContainer* pools = _abilityObject->AbilityObjectPoolContainer();
    return pools != nullptr ? pools->Clock().Now() : 0;
}

// Returns false when the target count is used up, the ability has gone or the search finds no
// unit. Nothing has been changed by then, so the caller is free to release the object or to wait
// for its links.
bool Chain::TryBeginNextSegment() {
    Ability* ability = _abilityObject->Ability();
    if (_remainingTargets <= 0 || ability == nullptr || ability->Owner().EnemyRepository == nullptr)
        return false;
    // Each jump is measured from the last unit hit; one that has gone since is measured from where it stood.
    glm::vec3 from = _segmentStart;
    // The first search is centred on the caster, although the link is drawn from the object's own
    // position.
    if (_hitEnemies.empty() && ability->Owner().Transform != nullptr)
        from = ability->Owner().Transform->WorldPosition();
    else if (IDamageable* last = _lastHit.Get())
        from = last->GetTransform().WorldPosition();
    BaseUnit* target =
        ability->Owner().EnemyRepository->GetRandomTargetableUnit(from, _castRange, _hitEnemies);
    if (target == nullptr)
        return false;
    _currentTarget = DamageableHandle(target);
    // Entered when the jump begins, not when it lands, so the damage multiplier already counts the
    // unit about to be hit.
    _hitEnemies.push_back(target);
    const glm::vec3 targetPosition = target->Position();
    // Both ends take the height the object had at the start, so the links stay level whatever the
    // height of the units.
    _segmentEnd = {targetPosition.x, _positionY, targetPosition.z};
    AbilityObjectPoolContainer* pools = _abilityObject->AbilityObjectPoolContainer();
    // Without a link object the jump still travels and hits; only its picture is missing.
    _currentSegment = pools != nullptr
                          ? pools->GetAbilityObject(_lineSegmentPrefab.Get(), *ability, _segmentStart)
                          : nullptr;
    _currentChainSegment = nullptr;
    if (_currentSegment != nullptr) {
        area_hits::LookAlong(_currentSegment->GetNode(), _segmentEnd - _segmentStart);
        _currentChainSegment = GetCachedChainSegment(*_currentSegment);
    }
    // Draws the link at zero length straight away, so that a length from an earlier use does not
    // show.
    UpdateSegmentLength(_segmentStart);
    _state = ChainState::Travelling;
    _travelPosition = _segmentStart;
    return true;
}

ChainSegment* Chain::GetCachedChainSegment(AbilityObject& segment) {
    // The children are searched only the first time a link object is seen; a search that finds
    // nothing is remembered as null too.
    auto [found, added] = _segmentCache.try_emplace(&segment, nullptr);
    if (added)
        found->second = segment.GetNode().GetComponentInChildren<ChainSegment>();
    return found->second;
}

void Chain::Update(float deltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    ReleaseExpiredObjects(_activeSegments);
    if (_state == ChainState::WaitingForExpiry) {
        if (_activeSegments.empty())
            _abilityObject->Release();
        return;
    }
    UpdateTravel(deltaTime);
}

void Chain::ReleaseExpiredObjects(std::vector<TimedAbilityObject>& objects) {
    const float now = Now();
    std::size_t expired = 0;
    // Links are added in the order they finish and all get the same lifetime, so their release
    // times ascend and the scan can stop at the first one not yet due.
    while (expired < objects.size() && objects[expired].ReleaseTime <= now)
        ++expired;
    for (std::size_t i = 0; i < expired; ++i)
        if (objects[i].AbilityObject->IsInPlay())
            objects[i].AbilityObject->Release();
    objects.erase(objects.begin(), objects.begin() + static_cast<std::ptrdiff_t>(expired));
}

void Chain::UpdateTravel(float deltaTime) {
    const glm::vec3 toEnd = _segmentEnd - _travelPosition;
    const float distance = glm::length(toEnd);
    const float step = _travelSpeed * deltaTime;
    // At speed 20 a frame of 0.016 covers 0.32. With no more than that left the head snaps to the
    // end, which also avoids dividing by a zero distance. What is left of the step is not carried
    // into the next jump.
    _travelPosition = distance <= step ? _segmentEnd : _travelPosition + toEnd / distance * step;
    UpdateSegmentLength(_travelPosition);
    if (glm::distance(_travelPosition, _segmentEnd) <= 0.01f)
        OnTargetReached();
}

void Chain::UpdateSegmentLength(const glm::vec3& head) {
    if (_currentChainSegment == nullptr || _currentChainSegment->SpriteRenderer() == nullptr)
        return;
    // The link lies from the start toward the head, as long as the distance covered times the multiplier.
    SpriteRenderer& sprite = *_currentChainSegment->SpriteRenderer();
    const glm::vec3 along = head - _segmentStart;
    const float length = glm::length(along) * _lengthMultiplier;
    // The direction comes from the whole segment because the part covered has no length when the
    // jump begins.
    const glm::vec3 direction = glm::length(_segmentEnd - _segmentStart) > 0
                                    ? glm::normalize(_segmentEnd - _segmentStart)
                                    : glm::vec3(1, 0, 0);
    ray_visuals::Span(sprite, _segmentStart, _segmentStart + direction * length,
                      _currentChainSegment->Height());
}

void Chain::OnTargetReached() {
    UpdateSegmentLength(_segmentEnd);
    if (_currentSegment != nullptr)
        _activeSegments.push_back({_currentSegment, Now() + _segmentLifetime});
    _currentSegment = nullptr;
    _currentChainSegment = nullptr;
    --_remainingTargets;
    // A unit that died while the link travelled counts as hit, but takes nothing.
    IDamageable* target = _currentTarget.Get();
    _lastHit = _currentTarget;
    Ability* ability = _abilityObject->Ability();
    if (target != nullptr && ability != nullptr && target->CanTakeDamage()) {
        const Handle<Ability> held(ability);
        ability->ApplyDamage(*target, GetJumpDamageMultiplier());
        // The hit may have ended the wave and released this chain and its links.
        if (!held || !_abilityObject->IsInPlay())
            return;
    }
    SpawnHitEffect(_segmentEnd);
    _segmentStart = _segmentEnd;
    if (!TryBeginNextSegment())
        FinishChain();
}

// With a bonus of 0.2 the first hit finds one unit in the list and deals x1, the second x1.2 and
// the third x1.4. The lower bound of 1 keeps an empty list from wrapping the unsigned subtraction.
float Chain::GetJumpDamageMultiplier() const {
    return 1 + _jumpDamageBonus * static_cast<float>(std::max<std::size_t>(_hitEnemies.size(), 1) - 1);
}

void Chain::SpawnHitEffect(const glm::vec3& position) {
    Ability* ability = _abilityObject->Ability();
    AbilityObjectPoolContainer* pools = _abilityObject->AbilityObjectPoolContainer();
    if (ability == nullptr || pools == nullptr || ability->Shared().HitEffectObjectPrefab == nullptr)
        return;
    if (AbilityObject* effect =
            pools->GetAbilityObject(ability->Shared().HitEffectObjectPrefab, *ability, position))
        effect->ReadyToUse();
}

void Chain::FinishChain() {
    _state = ChainState::WaitingForExpiry;
    if (_jumpDamageBonus > 0)
        log::Info("[Rune] Amplify: chain hit {0} enemies, +{1:.0f}% per jump, last hit x{2:.2f}",
                  _hitEnemies.size(), _jumpDamageBonus * 100, GetJumpDamageMultiplier());
}

}  // namespace quorvane
