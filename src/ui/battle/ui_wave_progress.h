#pragma once
// The wave progress of the battle's header: shown while a wave is fought, hidden while the player places.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class Node;
class WaveSystem;

class UIWaveProgress : public Component {
  public:
    UIWaveProgress(Node& container, WaveSystem& waveSystem)
        : _container(container), _waveSystem(waveSystem) {}

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnWaveStateChanged();

    Node& _container;
    WaveSystem& _waveSystem;
    Connections _connections;
};

}  // namespace quorvane
