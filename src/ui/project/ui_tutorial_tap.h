#pragma once
// The application's tap mark: a hand that bounces towards the interface element to press next, following
// it wherever it moves, on any scene's canvas. The element pointed at is lifted above the other nodes of
// its canvas, so a tutorial's dimmer leaves it bright and pressable. Hidden, it points at nothing and the
// element sinks back; an element that goes away takes the mark with it.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <optional>

namespace quorvane {

class Image;
class RectTransform;

class UITutorialTap : public Component {
  public:
    static constexpr float DEFAULT_OFFSET = 50;
    // The draw order of a pointed element: above the battle's upgrades panel (3000) and a tutorial's dimmer
    // over it, below the popups (4000).
    static constexpr int LIFTED_DRAW_ORDER = 3300;

    struct Parts {
        RectTransform& markContainer;
        Image& markImage;
        const char* markSprite = "icons/tap";
        float moveRange = 50;
        float moveDuration = 1;
    };

    explicit UITutorialTap(Parts parts);

    // Points at the element from below with the hand turned by `angle` degrees (180: from above).
    UITutorialTap& Show(RectTransform& targetTransform, float angle);
    // How far the hand stays from the element's centre.
    UITutorialTap& SetDistanceOffset(float offset);
    void Hide();

    RectTransform* Target() const { return _targetTransform.Get(); }
    float DistanceOffset() const { return _distanceOffset; }

    void LateUpdate(float deltaTime) override;
    void OnDestroyed() override { ClearPreviousElement(); }

  private:
    void ClearPreviousElement();
    void AnimateMark();
    void FollowTarget();

    Parts _parts;
    Handle<RectTransform> _targetTransform;
    float _distanceOffset = DEFAULT_OFFSET;
    // The pointed element's own draw order, given back when the mark leaves it.
    std::optional<int> _targetDrawOrder;
    TweenHandle _markTween;
};

}  // namespace quorvane
