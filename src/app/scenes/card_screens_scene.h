#pragma once
// The developer scene "CardScreensScene": the real menu, with a profile set up to show the card screens'
// states. Coins are topped up to a large amount, hero tomes and card shards to a little more than one
// level needs, so that a level can be bought and the next is short; two locked heroes and a locked unit
// card are earned, so that their unlock screens come through the menu's queue, the first hero fills the
// free slot and the second can be put into a slot by hand. It holds no rules of its own: it only calls the
// collections and the inventory.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildCardScreensScene(Scene& scene, di::Container& container);

}  // namespace quorvane
