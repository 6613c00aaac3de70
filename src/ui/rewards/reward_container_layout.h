#pragma once
// Reward elements side by side in a container of a fixed size.

#include <vector>

namespace quorvane {

class RectTransform;

// Lays reward elements side by side in a container, each scaled to fit it; the element of a single reward
// fills it.
void FillRewardContainer(RectTransform& container, const std::vector<RectTransform*>& elements);

}  // namespace quorvane
