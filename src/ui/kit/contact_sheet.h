#pragma once
// A developer scene that lays the game's pictures out for a look, a page at a time: every unit as its
// rig, at the size a battle draws it (bosses and mini-bosses larger); every building; the heroes'
// portraits and the runes' icons; and then each theme's field dressed by its layout around the board and
// the castle. Next turns the page. It holds no rules: it is where the art is judged side by side.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildContactSheetScene(Scene& scene, di::Container& container);

}  // namespace quorvane
