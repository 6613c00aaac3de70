#pragma once
// The developer scene "ShopScene": the real menu on a profile that has reached the shop. The player is put
// at the third level, which opens the shop and its starter pack, the shop's feature is unlocked without its
// announcement, and gems are topped up for a day of deals and the pack. It holds no rules of its own: it
// only calls the level, the features and the inventory.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildShopScene(Scene& scene, di::Container& container);

}  // namespace quorvane
