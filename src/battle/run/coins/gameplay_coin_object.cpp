/*
 * Moves a pooled coin through its life: carried above a unit, dropped to the ground, then flown to
 * a target where its value is credited and it returns to the pool. While a carrier is set,
 * LateUpdate owns the position; Drop and StartCollection clear it first so that their tweens can
 * take over. Initialize must give the value and manager before a collection ends. Without a tween
 * runner, drops and collections finish at once.
 */
#include "battle/run/coins/gameplay_coin_object.h"

#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/run/progress/collection_target.h"
#include "battle/units/base_unit.h"
#include "battle/units/looks/unit_size.h"
#include "core/sound/audio_service.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"

#include <glm/geometric.hpp>

namespace quorvane {
namespace {

// The height a unit template stands, for coins over one without a size of its own.
constexpr float kDefaultCarrierHeight = 2.0f;

}  // namespace

void GameplayCoinObject::SetParts(Node* shadow, SpriteRenderer* spriteRenderer) {
    _shadow = shadow;
    _spriteRenderer = spriteRenderer;
    if (_spriteRenderer != nullptr)
        _baseSortingOrder = _spriteRenderer->SortingOrder();
}

void GameplayCoinObject::OnCreated() {
    // Parts already given through SetParts are kept; otherwise the first direct child named Shadow
    // is taken.
    for (std::size_t i = 0; _shadow == nullptr && i < GetNode().ChildCount(); ++i)
        if (GetNode().Child(i).Name() == "Shadow")
            _shadow = &GetNode().Child(i);
    if (_spriteRenderer == nullptr)
        _spriteRenderer = GetNode().GetComponent<SpriteRenderer>();
    // The resting scale is read once, at creation, and every later change of scale is worked out
    // from it, so reuse does not add up carry scaling.
    _baseScale = GetNode().LocalScale();
    if (_spriteRenderer != nullptr)
        _baseSortingOrder = _spriteRenderer->SortingOrder();
}

void GameplayCoinObject::Initialize(int coinValue, GameplayCoinObjectManager& manager) {
    _coinValue = coinValue;
    _manager = &manager;
}

void GameplayCoinObject::AttachTo(BaseUnit& unit) {
    _carrier = &unit;
    const UnitSize* size = unit.GetNode().GetComponentInChildren<UnitSize>();
    // The offset goes on top of the unit's height: a unit 3 high with an offset of 0.5 carries its
    // coin at 3.5, and one without a size at 2.5.
    _carryHeight = (size != nullptr ? size->Height() : kDefaultCarrierHeight) + _carryHeightOffset;
    SetCarried(true);
    // Places the coin over the unit straight away instead of leaving it at its old position until
    // the next update.
    LateUpdate(0);
}

void GameplayCoinObject::SetCarried(bool carried) {
    _isCarried = carried;
    if (_shadow != nullptr)
        _shadow->SetActive(!carried);
    if (_spriteRenderer != nullptr)
        _spriteRenderer->SetSortingOrder(carried ? _carrySortingOrder : _baseSortingOrder);
    GetNode().SetLocalScale(carried ? _baseScale * _carryScale : _baseScale);
}

void GameplayCoinObject::PlayAppearAnimation() {
    _appearTween.Kill();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    // The scale at the time of the call is the one the coin grows to, so for a carried coin
    // AttachTo has to come first.
    const glm::vec3 scale = GetNode().LocalScale();
    // Set before the tween starts, so the coin is unseen during the delay too. With no tween
    // runner the method has already returned and the coin keeps its scale.
    GetNode().SetLocalScale(0.0f);
    _appearTween =
        tweens->Scale(GetNode(), scale, _appearDuration).SetDelay(_appearDelay).SetEase(Ease::OutBack);
}

void GameplayCoinObject::Drop(const glm::vec3& groundPosition) {
    _carrier = nullptr;
    _appearTween.Kill();
    AudioService::PlaySfx(&_dropSound);
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        // Only x and z come from the ground position; y stays as it was, as it does in the
        // animated drop.
        GetNode().SetWorldPosition({groundPosition.x, GetNode().WorldPosition().y, groundPosition.z});
        GetNode().SetLocalScale(_baseScale);
        CompleteDrop();
        return;
    }
    Node& node = GetNode();
    const auto axis = [&node](int index) {
        return std::pair{std::function<float()>([&node, index] { return node.WorldPosition()[index]; }),
                         std::function<void(const float&)>([&node, index](const float& value) {
                             // The position is read afresh on every write and only one axis is
                             // changed, so the x and z tweens running together do not undo each
                             // other.
                             glm::vec3 at = node.WorldPosition();
                             at[index] = value;
                             node.SetWorldPosition(at);
                         })};
    };
    const auto [getZ, setZ] = axis(2);
    const auto [getX, setX] = axis(0);
    const float whole = _dropJumpDuration + _dropFallDuration;
    Sequence& drop = tweens->CreateSequence();
    drop.SetTarget(node);
    // Height is z: from z 3 with a jump of 1 and ground at 0, the coin rises to 4 and then falls
    // to 0.
    drop.Append(tweens->To<float>(getZ, setZ, node.WorldPosition().z + _dropJumpHeight, _dropJumpDuration)
                    .SetEase(Ease::OutQuad));
    drop.Append(tweens->To<float>(getZ, setZ, groundPosition.z, _dropFallDuration).SetEase(Ease::InQuad));
    // Inserted at time 0, the sideways move and the scaling run beside the jump and fall and end
    // with them.
    drop.Insert(0, tweens->To<float>(getX, setX, groundPosition.x, whole).SetEase(Ease::OutQuad));
    drop.Insert(0, tweens->Scale(node, _baseScale, whole).SetEase(Ease::OutQuad));
    drop.OnComplete([this] { CompleteDrop(); });
    // The handle is kept so that a collection or a return to the pool can stop a drop in progress.
    _dropSequence = drop;
}

void GameplayCoinObject::CompleteDrop() {
    SetCarried(false);
}

void GameplayCoinObject::StartCollection(const glm::vec3& collectionTarget) {
    _carrier = nullptr;
    _appearTween.Kill();
    _dropSequence.Kill();
    // A killed appear or drop tween may have left the scale partway, so it is set outright.
    GetNode().SetLocalScale(_baseScale);
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        CompleteCollection();
        return;
    }
    const float distance = glm::distance(GetNode().WorldPosition(), collectionTarget);
    // The time follows from the distance to keep the average speed the same: 12 units at speed 6
    // take 2 seconds. A speed of 0 or less gives a duration of 0 rather than a division by zero.
    _moveTween = tweens->MoveWorld(GetNode(), collectionTarget, _moveSpeed > 0 ? distance / _moveSpeed : 0.0f)
                     .SetEase(Ease::InCubic)
                     .SetDelay(CollectionStartDelay())
                     .OnComplete([this] { CompleteCollection(); });
}

void GameplayCoinObject::CompleteCollection() {
    AudioService::PlaySfx(&_collectSound);
    if (_manager == nullptr)
        return;
    GameplayCoinObjectManager& manager = *_manager;
    // The value is credited before the coin is handed back for reuse. With no manager only the
    // sound plays, and the coin stays out of the pool.
    manager.CollectCoin(_coinValue);
    manager.ReturnToPool(*this);
}

void GameplayCoinObject::LateUpdate(float) {
    if (_carrier == nullptr)
        return;
    // The carrier is a bare pointer, so the coin must be dropped, collected or released before its
    // unit is destroyed.
    GetNode().SetWorldPosition(_carrier->GetNode().WorldPosition() + glm::vec3(0.0f, 0.0f, _carryHeight));
}

void GameplayCoinObject::OnPoolGet() {
    // Brings back the shadow, sorting order and resting scale, whatever state the last use ended
    // in.
    SetCarried(false);
    GetNode().SetActive(true);
}

void GameplayCoinObject::OnPoolRelease() {
    GetNode().SetActive(false);
    _carrier = nullptr;
    // A move or drop left running would call its completion on a coin already back in the pool, or
    // on its next use.
    KillTweens();
}

void GameplayCoinObject::KillTweens() {
    _moveTween.Kill();
    _moveTween.Reset();
    _appearTween.Kill();
    _appearTween.Reset();
    _dropSequence.Kill();
    _dropSequence.Reset();
}

}  // namespace quorvane
