#pragma once
// The developer scene "BoardScene": the placement phase of a stage to try by hand. The player's board
// stands between the field and the castle with a few buildings on it, three cards wait in the fanned hand,
// and everything of the placement interface works: drag a card onto a slot to build or merge, tap a card
// and then a slot, press a building to read it, sell a card, open a slot with an expand item. Buildings
// are drawn from their card's sprite, so the scene needs no fight to stand.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildBoardScene(Scene& scene, di::Container& container);

}  // namespace quorvane
