#pragma once
// The staged reveal that the hero and unit card unlock screens share: the card and its title grow in with
// a sound and confetti while the title's line fills, then the card rises to its place and the details
// follow. It runs on unscaled time; hiding a screen kills it where it stands.

#include "engine/tween/tween_handle.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace quorvane {

class Component;
class Image;
class Node;
class RectTransform;

struct CardUnlockStages {
    RectTransform& titleCardContainer;  // starts at (0, 0) and rises to `target`
    Node& titleContainer;
    Image* titleLineImage = nullptr;
    Node& iconContainer;
    Node* confettiContainer = nullptr;
    std::vector<Node*> details;  // grow in once the card has risen
};

struct CardUnlockTimings {
    float appearDelay = 0.2f, appearDuration = 0.5f;
    float lineFillDelay = 0.2f, lineFillDuration = 0.1f;
    float moveDelay = 1.6f, moveDuration = 0.4f;
    float detailDuration = 0.3f;
    // Together, with one sound, or in turn: the first detail alone and silent, then each of the others
    // with its own sound once the one before has grown, after a pause of `detailGap` for all but the
    // first of them.
    bool detailsInTurn = false;
    float detailGap = 0;
};

class CardUnlockAnimation {
  public:
    // Puts every stage at its start and plays; the owner's scene runs it, and a running one is killed.
    void Play(Component& owner, CardUnlockStages stages, glm::vec2 target, const CardUnlockTimings& timings,
              std::function<void(const char* clip)> playSound);
    void Kill();
    bool IsPlaying() const { return _appear.IsActive() || _details.IsActive(); }

  private:
    TweenHandle _appear, _details;
};

}  // namespace quorvane
