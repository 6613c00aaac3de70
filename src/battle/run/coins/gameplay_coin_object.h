#pragma once
// One pooled coin of the run's currency. It is carried over an enemy's head (smaller, drawn above the
// crowd, no shadow), hops to the ground when its carrier is killed, and in the collection phase flies to
// the currency counter, where its value joins the run's inventory. Every animation runs in game time.

#include "core/pools/pool_element.h"
#include "core/sound/sound_data.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

#include <cstdint>

namespace quorvane {

class BaseUnit;
class GameplayCoinObjectManager;
class Node;
class SpriteRenderer;

class GameplayCoinObject : public Component, public IPoolElement {
  public:
    // Authored parts; found by name ("Shadow") and type when the template does not say.
    void SetParts(Node* shadow, SpriteRenderer* spriteRenderer);

    void OnCreated() override;
    void Initialize(int coinValue, GameplayCoinObjectManager& manager);
    void AttachTo(BaseUnit& unit);
    void SetCarried(bool carried);
    void PlayAppearAnimation();
    void Drop(const glm::vec3& groundPosition);
    void StartCollection(const glm::vec3& collectionTarget);
    void CompleteDrop();
    void CompleteCollection();
    void ClearCarrier() { _carrier = nullptr; }

    // IPoolElement.
    void OnPoolGet() override;
    void OnPoolRelease() override;

    // Follows the carrier after everything else has moved this frame.
    void LateUpdate(float deltaTime) override;

    std::int32_t CoinValue() const { return _coinValue; }
    BaseUnit* Carrier() const { return _carrier; }
    bool IsCarried() const { return _isCarried; }

  private:
    void KillTweens();

    Node* _shadow = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;
    float _moveSpeed = 5;
    float _appearDelay = 0.1f;
    float _appearDuration = 0.2f;
    float _carryHeightOffset = 0.3f;
    float _carryScale = 0.75f;
    std::int32_t _carrySortingOrder = 100;
    float _dropJumpHeight = 0.35f;
    float _dropJumpDuration = 0.18f;
    float _dropFallDuration = 0.28f;
    SoundData _collectSound;
    SoundData _dropSound;
    GameplayCoinObjectManager* _manager = nullptr;
    BaseUnit* _carrier = nullptr;
    TweenHandle _moveTween;
    TweenHandle _appearTween;
    TweenHandle _dropSequence;
    glm::vec3 _baseScale{1.0f};
    std::int32_t _baseSortingOrder = 0;
    std::int32_t _coinValue = 0;
    float _carryHeight = 0;
    bool _isCarried = false;
    BOOST_DESCRIBE_CLASS(GameplayCoinObject, (Component), (), (),
                         (_moveSpeed, _appearDelay, _appearDuration, _carryHeightOffset, _carryScale,
                          _carrySortingOrder, _dropJumpHeight, _dropJumpDuration, _dropFallDuration,
                          _collectSound, _dropSound))
};

}  // namespace quorvane
