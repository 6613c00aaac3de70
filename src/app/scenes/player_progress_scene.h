#pragma once
// The developer scene "PlayerProgressScene": the real menu scene with a strip of developer buttons that
// make progress without a battle, so that the level-up, the stage chests, the upgrade track and the
// feature unlock can be judged in place. One grants experience as a reward does, one wins the selected
// stage with a chosen share of the castle's health, one gives coins for the track, and one announces a
// menu feature again. The scene holds no rules of its own: every button calls the systems the game uses.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildPlayerProgressScene(Scene& scene, di::Container& container);

}  // namespace quorvane
