#pragma once
// The moment a card's level opens one of its bonus rows: the row's lock shakes, springs open and is
// tossed away while the locked look fades into the unlocked one, a highlight sweeps along the row, the
// check mark pops in and sparkles burst from it. It runs in unscaled time and ends with its widget; a
// row hidden mid-way is left at the end, open and at rest.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace quorvane {

class CanvasGroup;
class Image;
class RectTransform;

class UICollectibleModifierUnlockAnimation : public Component {
  public:
    static constexpr float HIGHLIGHT_ALPHA = 0.85f;
    static constexpr float SHAKE_ANGLE = 25;  // degrees
    static constexpr float OPEN_SCALE = 1.25f;
    static constexpr float TOSS_DISTANCE = 110, TOSS_HEIGHT = 80, TOSS_FALL = 70;
    static constexpr float TOSS_ROTATION = -220;  // degrees
    static constexpr float SPARKLE_DISTANCE = 75;

    struct Parts {
        CanvasGroup& lockedGroup;
        CanvasGroup& unlockedGroup;
        Image& lockIcon;    // the locked look's own lock
        Image& flyingLock;  // the lock that plays, above both looks
        std::string lockOpenSprite;
        RectTransform& checkIcon;  // the unlocked look's mark
        Image& highlight;
        std::vector<Image*> sparkles;
    };

    explicit UICollectibleModifierUnlockAnimation(Parts parts) : _parts(std::move(parts)) {}

    void Play();
    bool IsPlaying() const { return _sequence.IsActive(); }
    // From the start to the highlight's fade: 1.82 s with the defaults.
    float Duration() const;

    void OnDisabled() override { _sequence.Kill(true); }

  private:
    void Reset();
    void Prepare();
    void FinishUnlock();
    RectTransform& HighlightRect() const;

    Parts _parts;
    float _shakeDuration = 0.25f;
    float _openDuration = 0.22f;
    float _tossDuration = 0.6f;
    float _crossfadeDuration = 0.25f;
    float _checkDelay = 0.45f;
    float _checkDuration = 0.6f;
    float _sparklesDelay = 0.1f;
    float _sweepDuration = 0.35f;
    float _highlightHoldDuration = 0.45f;
    float _highlightFadeDuration = 0.45f;
    TweenHandle _sequence;
    std::string _lockClosedSprite;
    glm::vec2 _highlightOffsetMax{0.0f};
    glm::vec2 _lockIconSize{0.0f};
    bool _isCached = false;
};

}  // namespace quorvane
