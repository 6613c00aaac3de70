#pragma once
// The arena match's round counter, from 0 at the scene's start. It is the round-start signal of the
// match's battle: round-start abilities release when a fight starts.

#include "battle/abilities/round_event_provider.h"
#include "engine/base/event.h"

namespace quorvane {

class ArenaConfig;

class ArenaWaveSystem final : public IRoundEventProvider {
  public:
    explicit ArenaWaveSystem(const ArenaConfig& config) : _config(config) {}

    int CurrentRound() const { return _currentRound; }
    int MaxRounds() const;
    // The round being fought is the match's last.
    bool IsMaxRoundReached() const { return _currentRound + 1 >= MaxRounds(); }
    // The cards each side picks this round.
    int GetCardsCount() const;
    void AdvanceRound();
    void NotifyFightStarted() { OnFightStarted(); }

    Event<>& OnRoundStarted() override { return OnFightStarted; }
    int RoundIndex() const override { return _currentRound; }

    Event<> OnRoundAdvanced;
    Event<> OnFightStarted;

  private:
    const ArenaConfig& _config;
    int _currentRound = 0;
};

}  // namespace quorvane
