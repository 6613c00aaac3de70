#pragma once
// Our own short splash, the first scene when none is asked for: the game's name on the evening sky of
// the menu, in the title font with its ink outline.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace quorvane {

class DrawList;
class Scene;
class TextEngine;

class SplashView : public Component {
  public:
    static constexpr const char* kTitle = "Quorvane";

    // The sky fills the window; the title sits a little above the middle at the reference scale.
    void Draw(DrawList& list, glm::vec2 windowSize, TextEngine* text) const;
};

std::unique_ptr<Scene> MakeSplashScene();
// Every splash of the scene, drawn into the list.
void DrawSplashes(const Scene& scene, glm::vec2 windowSize, DrawList& list);

}  // namespace quorvane
