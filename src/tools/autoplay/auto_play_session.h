#pragma once
// One auto-played stage as the command line follows it: the battle scene reports into it (its result,
// every hit and pick through the checksum, the waves reached and the castle's health) and the driver reads
// it once the run has ended or stalled. It lives in the project, so it outlasts the scene it watches; while
// the scene lives, a stalled run's report reads where the run stands from it.

#include "tools/autoplay/auto_play_checksum.h"
#include "tools/autoplay/auto_play_report.h"

#include <functional>
#include <memory>
#include <string>

namespace quorvane {

class GameplaySimulationSettings;

class AutoPlaySession {
  public:
    AutoPlaySession(const GameplaySimulationSettings& strategy, int stageIndex, bool hard)
        : _strategy(strategy), _stageIndex(stageIndex), _hard(hard) {}

    const GameplaySimulationSettings& Strategy() const { return _strategy; }
    // From 0.
    int StageIndex() const { return _stageIndex; }
    bool IsHard() const { return _hard; }

    AutoPlayChecksum& Checksum() { return _checksum; }
    void SetResult(AutoPlayResult result, int waves, float castleHealth) {
        if (_result != AutoPlayResult::Stalled)
            return;
        _result = result;
        _waves = waves;
        _castleHealth = castleHealth;
    }
    bool HasEnded() const { return _result != AutoPlayResult::Stalled; }
    // Scaled game time, as the frames pass it.
    void AddGameTime(double seconds) { _gameSeconds += seconds; }
    double GameSeconds() const { return _gameSeconds; }
    // A run state was entered: the run still moves.
    void NoteProgress() { _lastProgress = _gameSeconds; }
    double SecondsSinceProgress() const { return _gameSeconds - _lastProgress; }

    // The scene's reading of the waves reached and the castle's health (0 to 1), until it is gone.
    struct Standing {
        int waves = 0;
        float castleHealth = 0;
    };
    void WatchStanding(std::function<Standing()> standing) { _standing = std::move(standing); }
    void StopWatchingStanding() { _standing = nullptr; }

    AutoPlayReport Report(double wallSeconds) const {
        Standing reached{_waves, _castleHealth};
        if (!HasEnded() && _standing)
            reached = _standing();
        return {_stageIndex + 1, _result,     reached.waves,    reached.castleHealth,
                _gameSeconds,    wallSeconds, _checksum.ToHex()};
    }

  private:
    const GameplaySimulationSettings& _strategy;
    int _stageIndex;
    bool _hard;
    AutoPlayChecksum _checksum;
    AutoPlayResult _result = AutoPlayResult::Stalled;
    int _waves = 0;
    float _castleHealth = 0;
    double _gameSeconds = 0;
    double _lastProgress = 0;
    std::function<Standing()> _standing;
};

// The session of the stage that a simulator plays now, in a process that plays many stages in turn: the
// battle scene takes it as it takes a session of its own. A session ends only once its scene is gone.
class AutoPlaySessionSlot {
  public:
    AutoPlaySession* Current() const { return _session.get(); }
    AutoPlaySession& Begin(const GameplaySimulationSettings& strategy, int stageIndex, bool hard) {
        _session = std::make_unique<AutoPlaySession>(strategy, stageIndex, hard);
        return *_session;
    }
    void End() { _session.reset(); }

  private:
    std::unique_ptr<AutoPlaySession> _session;
};

}  // namespace quorvane
