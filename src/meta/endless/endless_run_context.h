#pragma once
// The endless run in progress, one for the whole application: begun by the endless run's application state
// before the battle scene loads (or rebuilt from the snapshot when an interrupted run resumes), followed wave
// by wave, and ended by the run's end state. Ending raises OnRunEnded with the reason and clears only the
// flag: the other values stay readable until the next run begins.

#include "core/analytics/battle_progress.h"
#include "core/analytics/player_progress.h"
#include "engine/base/event.h"

namespace quorvane {

class EndlessRunContext final : public IEndlessRunProgress, public IEndlessRunEnd {
  public:
    void BeginRun(int cycleNumber, int runAttempt, int bestWaveBeforeRun);
    void RestoreRun(int cycleNumber, int runAttempt, int bestWaveBeforeRun, int waveReached);
    void MarkSurrendered() { _endReason = EndlessRunEndReason::SURRENDER; }
    void EndRun();

    // The waves completed so far, written as each one is won.
    void SetWaveReached(int waveReached) { _waveReached = waveReached; }

    Event<EndlessRunEndReason>& OnRunEnded() override { return _onRunEnded; }
    EndlessRunEndReason EndReason() const { return _endReason; }
    bool IsEndlessRun() const override { return _isEndlessRun; }
    int CycleNumber() const override { return _cycleNumber; }
    int RunAttempt() const override { return _runAttempt; }
    int WaveReached() const override { return _waveReached; }
    int BestWaveBeforeRun() const { return _bestWaveBeforeRun; }
    // Only a wave beyond the cycle's best before the run; equalling it is no record.
    bool IsNewRecord() const { return _waveReached > _bestWaveBeforeRun; }

  private:
    Event<EndlessRunEndReason> _onRunEnded;
    EndlessRunEndReason _endReason = EndlessRunEndReason::DEFEAT;
    bool _isEndlessRun = false;
    int _cycleNumber = 0;
    int _runAttempt = 0;
    int _waveReached = 0;
    int _bestWaveBeforeRun = 0;
};

}  // namespace quorvane
