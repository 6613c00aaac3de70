#pragma once
// The opening that the ends of a run and of an arena match share, on unscaled time: the header, placed at
// the centre, scales in (out-back) while the background fades in; it holds, then moves up with its sound
// to its place at the top, and the summary follows. Without tweens the summary follows at once.

#include <functional>

namespace quorvane {

class CanvasGroup;
class Component;
class Node;
class RectTransform;
struct SoundData;
class TweenRunner;

struct EndPanelHeader {
    RectTransform& header;
    CanvasGroup& background;
    const SoundData* moveSound = nullptr;
};

// The tweens are the owner's, so killing the owner's tweens stops the opening.
void PlayEndPanelHeader(Component& owner, EndPanelHeader parts, std::function<void()> onMovedUp);

// A part of the summary popping in: scale 0 to 1 over 0.3 s, out-back, unscaled.
void PopIn(TweenRunner* tweens, Node& node);

}  // namespace quorvane
