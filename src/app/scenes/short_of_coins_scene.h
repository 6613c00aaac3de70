#pragma once
// The developer scene "ShortOfCoinsScene": the real menu on a profile whose hero level-ups are short of
// coins alone. The heroes, their upgrades and the shop are unlocked without their announcements; hero
// tomes are topped up for a few levels, the coins set to half of the first level's price and the gems to
// two, so that the first level-up buys its missing coins for a gem and the next sends the player to the
// shop. It holds no rules of its own: it only calls the features and the
// inventory.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildShortOfCoinsScene(Scene& scene, di::Container& container);

}  // namespace quorvane
