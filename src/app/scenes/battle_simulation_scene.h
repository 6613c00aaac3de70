#pragma once
// The developer scene "BattleSimulationScene": the battle sandbox. Units of the line-up
// (content/battle_simulation_configs/) fight on an open field without a stage: the attackers walk down
// from the top, the defenders stand before the wall. The panels pick how many of each entry's attacker and
// defender units to field and the numbers they fight with, set the combat speed, and start and stop the
// fight; the health bars show each side's total falling. The settings are kept in the scene's own data
// folder and come back at the next start.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildBattleSimulationScene(Scene& scene, di::Container& container);

}  // namespace quorvane
