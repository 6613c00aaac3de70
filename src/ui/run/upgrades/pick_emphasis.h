#pragma once
// The emphasis of a pick among an offer's cards, as the upgrades panel and the rune panel play it: the picked
// card swells to its largest while the others shrink, on unscaled time, and the row is laid out again at
// every step so that the cards make room for each other.

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"

#include <vector>

namespace quorvane {

struct PickEmphasis {
    float duration;
    float selectedScale;
    float otherScale;
};

// None when the owner's scene has no tweens. The cards are read at every step, so the list must live as long
// as the owner, whose end also ends the tween.
template <class Item>
TweenHandle PlayPickEmphasis(Component& owner, const std::vector<Item*>& cards, int selectedIndex,
                             RectTransform& row, LayoutGroup& layout, PickEmphasis emphasis) {
    TweenRunner* tweens = owner.GetScene().template Service<TweenRunner>();
    if (tweens == nullptr)
        return {};
    layout.UseChildScale(true);
    return tweens
        ->Value(0.0f, 1.0f, emphasis.duration,
                [&cards, &row, selectedIndex, emphasis](const float& progress) {
                    for (Item* card : cards) {
                        const float target =
                            card->Index() == selectedIndex ? emphasis.selectedScale : emphasis.otherScale;
                        card->GetNode().SetLocalScale(1 + (target - 1) * progress);
                    }
                    RebuildLayout(row.GetNode());
                })
        .SetEase(Ease::OutBack)
        .SetUnscaled()
        .SetTarget(owner);
}

}  // namespace quorvane
