#include "ui/rewards/reward_container_layout.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr float kSharedWidth = 0.75f;

}  // namespace

void FillRewardContainer(RectTransform& container, const std::vector<RectTransform*>& elements) {
    if (elements.empty())
        return;
    // Containers of reward lists have fixed sizes, known before the first layout.
    const glm::vec2 area = container.PlannedSize();
    const glm::vec2 element = elements.front()->SizeDelta();
    const float count = static_cast<float>(elements.size());
    // Side by side, elements may share the clear margins round their pictures.
    const float width = count > 1 ? element.x * kSharedWidth : element.x;
    const float scale = std::min(area.y / element.y, area.x / (width * count));
    const float step = width * scale;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        RectTransform& rect = *elements[i];
        rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f});
        rect.GetNode().SetLocalScale(scale);
        const float x = (static_cast<float>(i) - (count - 1) / 2) * step;
        rect.SetAnchoredPosition({x, 0});
    }
}

}  // namespace quorvane
