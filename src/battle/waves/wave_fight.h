#pragma once
// One wave's fight as the run's fight states hold it: the preparation starts the wave, and 1.5 s of game
// time later the fight begins and every unit of both sides starts following targets. A unit that joins
// while the fight is on (a death spawn, a summon, a graveyard's raise) starts following at the next frame,
// so that it cannot wait out the wave in its spawning state and hold it open. When the enemy count falls
// to 0 the wave is completed: at once for a wave that fielded nobody.
//
// The run's states time the two steps themselves: Prepare fields the wave and the fight waits for Begin,
// which completes at once a wave that has no enemy left by then. A wave is completed once.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <vector>

namespace quorvane {

class BaseUnit;
class Battle;
class UnitCountTracker;
class WaveSystem;

class WaveFight : public Component {
  public:
    static constexpr float FIGHT_START_DELAY = 1.5f;

    WaveFight(quorvane::Battle& battle, WaveSystem& waveSystem, UnitCountTracker& enemyUnitCount);
    ~WaveFight() override;

    // Raised once the fight has begun and once the wave is completed.
    Event<> OnFightStarted;
    Event<> OnFightEnded;

    // The fight preparation of the current wave.
    void StartWave();
    // Fields the current wave; its fight waits for Begin.
    void Prepare();
    void Begin();
    // The wave is given up without completing it (a revive fights it again).
    void Abandon();
    bool IsFighting() const { return _isFighting; }
    bool IsWaveOn() const { return _isWaveOn; }

    void Update(float deltaTime) override;

  private:
    void BeginFight();
    void CompleteWhenCleared();
    void OnUnitAdded(BaseUnit& unit);

    quorvane::Battle& _battle;
    WaveSystem& _waveSystem;
    UnitCountTracker& _enemyUnitCount;
    TweenHandle _fightStart;
    std::vector<Handle<BaseUnit>> _joined;
    Connections _connections;
    bool _isWaveOn = false;
    bool _isFighting = false;
    bool _awaitsBegin = false;
};

}  // namespace quorvane
