#pragma once
// The menu scene, "MenuScene": the resource header, the tab bar and its pages, the home page, and the
// menu's own popups, over the project's systems and overlays. The builder makes the views, hands the
// scene's objects to the menu's installer, and ends with the bootstrapper that starts the menu.

namespace quorvane {

class Node;
class Scene;
namespace di {
class Container;
}

void BuildMenuScene(Scene& scene, di::Container& container);
// The root of a menu scene built there, on which a developer scene sets its profile up; `what` names the
// developer scene in the error when there is none.
Node& MenuSceneRoot(Scene& scene, const char* what);

}  // namespace quorvane
