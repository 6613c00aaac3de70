#pragma once
// The developer scene "ArenaScreensScene": the real menu, with a profile set up to show the arena tab. The
// arena is unlocked without its announcement, and a rating below the one it shows is raised to the Silver
// League, past two rewards of the rating pass, so the tab, the pass with rewards to claim and a place on
// the leaderboard can be tried without playing up to them. It holds no rules of its own: it only calls the
// feature unlocks and the arena's standing.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildArenaScreensScene(Scene& scene, di::Container& container);

}  // namespace quorvane
