#pragma once
// Our own short splash, the first scene when none is asked for: the game's name over its castle, on the
// sky of the menu, in the title font with its ink outline.

#include "engine/scene/component.h"

namespace quorvane {

class Node;
class Scene;
namespace di {
class Container;
}

class UISplash : public Component {
  public:
    static constexpr const char* kTitle = "Quorvane";
};

void BuildSplashScene(Scene& scene, di::Container& container);
// The splash's canvas, for scenes that show it with more on top.
Node& AddSplash(Scene& scene);

}  // namespace quorvane
