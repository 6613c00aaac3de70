#pragma once
// The developer scene "CardPackPreviewScene": the card-pack opening in four variations side by side
// (a pack and a card of each rarity), played together over and over, with a button per authored
// animation config of the content to switch between them.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildCardPackPreviewScene(Scene& scene, di::Container& container);

}  // namespace quorvane
