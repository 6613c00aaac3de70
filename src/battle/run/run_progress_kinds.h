#pragma once
// The run's progress content: the enemy hints (enemy_hints/), and the components of the experience and
// coin pickups and the boss chest, which the templates (content/templates/) register with every other part
// they may name.

namespace quorvane {

class ComponentRegistry;
class KindRegistry;

void RegisterRunProgressKinds(KindRegistry& kinds);
void RegisterRunPickupComponents(ComponentRegistry& components);

}  // namespace quorvane
