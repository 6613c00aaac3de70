/*
 * Plays the chest's consume animation as one tween sequence: swell, sound, a half swing to one
 * side, the repeated rattle, then the caller's callback. The sprite parts are looked up lazily,
 * and the handle in _consume lets a restart or the node's destruction stop the sequence.
 */
#include "battle/minigames/boss_chest/boss_chest_object.h"

#include "core/sound/audio_service.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"

namespace quorvane {

void BossChestObject::Start() {
    FindParts();
}

// Called from Start and again from PlayConsume, so the animation doesn't depend on Start having
// run. Parts already found are kept, and either may stay null.
void BossChestObject::FindParts() {
    if (_spriteRenderer == nullptr)
        _spriteRenderer = GetNode().GetComponent<SpriteRenderer>();
    if (_shadow == nullptr)
        if (Node* shadow = GetNode().Find("Shadow"))
            _shadow = shadow->GetComponent<SpriteRenderer>();
}

void BossChestObject::PlayConsume(std::function<void()> onComplete) {
    FindParts();
    _consume.Kill();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        if (onComplete)
            onComplete();
        return;
    }
    if (_spriteRenderer != nullptr)
        _spriteRenderer->SetSortingOrder(_consumeSortingOrder);
    if (_shadow != nullptr)
        _shadow->SetSortingOrder(_consumeSortingOrder - 1);
    Node& node = GetNode();
    Sequence& sequence = tweens->CreateSequence();
    // With the default values this takes 0.25 s to swell, 0.05 s to reach -15 degrees and 12
    // passes of 0.1 s between -15 and 15.
    sequence.Append(tweens->Scale(node, _targetScale, _scaleDuration).SetEase(_scaleEase))
        .AppendCallback([this] { AudioService::PlaySfx(&_shakeSound); })
        .Append(tweens->Rotate(node, {0, -_shakeAngle, 0}, _shakeDuration * 0.5f).SetEase(_shakeEase))
        .Append(tweens->Rotate(node, {0, _shakeAngle, 0}, _shakeDuration)
                    .SetEase(_shakeEase)
                    .SetLoops(_shakeLoops * 2, LoopType::Yoyo))
        .AppendCallback([onComplete = std::move(onComplete)] {
            if (onComplete)
                onComplete();
        });
    _consume = sequence;
}

// The sequence's sound callback captures this, so it must not outlive the component.
void BossChestObject::OnDestroyed() {
    _consume.Kill();
}

}  // namespace quorvane
