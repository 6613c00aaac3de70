#pragma once
// Our own short splash, "AnimatedVantorLogoScene", the first scene when none is asked for: the game's name
// over its castle, on the sky of the menu, in the title font with its ink outline. It opens the loading
// scene itself when its show ends, as a logo package does.

#include "engine/scene/component.h"

namespace quorvane {

class CanvasGroup;
class Node;
class Scene;
class SceneManager;
namespace di {
class Container;
}

class UISplash : public Component {
  public:
    static constexpr const char* kTitle = "Quorvane";
};

// The logo's short show: the castle settles in while the name fades up, and then the loading scene opens.
class UILogoSequence : public Component {
  public:
    static constexpr float kDuration = 1.6f;
    static constexpr const char* kNextScene = "LoadingScene";

    UILogoSequence(SceneManager& scenes, Node& castle, CanvasGroup& title)
        : _scenes(scenes), _castle(castle), _title(title) {}
    void Update(float deltaTime) override;

  private:
    SceneManager& _scenes;
    Node& _castle;
    CanvasGroup& _title;
    float _elapsed = 0;
    bool _done = false;
};

void BuildSplashScene(Scene& scene, di::Container& container);
// The splash's canvas, for scenes that show it with more on top.
Node& AddSplash(Scene& scene);

}  // namespace quorvane
