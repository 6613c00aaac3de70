#pragma once
// The run's clock and progress while shown: the time run so far as minutes and seconds (whole hours are
// not shown), and the share of the stage's waves completed.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class Text;
class WaveSystem;

class UIGameplayTimeView : public Component {
  public:
    UIGameplayTimeView(Text& time, Text& progress) : _time(time), _progress(progress) {}

    // The battle scene builds its views before the run's systems: a view already shown starts following.
    void Inject(WaveSystem& waveSystem);

    void OnEnabled() override;
    void OnDisabled() override { _timeUpdated.Disconnect(); }

  private:
    void Refresh();

    Text& _time;
    Text& _progress;
    WaveSystem* _waveSystem = nullptr;
    Connection _timeUpdated;
};

}  // namespace quorvane
