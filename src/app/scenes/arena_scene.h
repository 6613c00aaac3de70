#pragma once
// "ArenaScene": an arena match. The builder makes the scene's services, the camera, the world (both
// boards, the battle, both castles, the opponent), the interface and the scene's container, and adds the
// bootstrapper that starts the match. An auto-played match has an interface that shows nothing and
// decides at once, and a player for the player's side.

namespace quorvane {

class Scene;

namespace di {
class Container;
}

void BuildArenaScene(Scene& scene, di::Container& container);

}  // namespace quorvane
