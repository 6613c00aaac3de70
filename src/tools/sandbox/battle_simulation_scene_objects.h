#pragma once
// The battle sandbox scene's own objects: the bootstrapper, which loads the settings as soon as it is made
// (before the panels that show them), and a placeholder component of the scene that does nothing.

#include "engine/scene/component.h"
#include "tools/sandbox/battle_simulation_system.h"

namespace quorvane {

class BattleSimulationSceneBootstrapper : public Component {
  public:
    // Made with its system, since it is created before anything could inject it later.
    explicit BattleSimulationSceneBootstrapper(BattleSimulationSystem& system) { Inject(system); }
    void Inject(BattleSimulationSystem& system) { _system = &system; }
    void OnCreated() override {
        if (_system != nullptr)
            _system->Initialize();
    }

  private:
    BattleSimulationSystem* _system = nullptr;
};

// Has no behaviour of its own.
class TestBattleSimulation : public Component {
  public:
    void Start() override {}
    void Update(float) override {}
};

}  // namespace quorvane
