#pragma once
// The loading scene: the splash, with the loading bar below the title that follows the start-up
// progress of the project composition.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildLoadingScene(Scene& scene, di::Container& container);

}  // namespace quorvane
