#pragma once
// The rules of the hand game of a run. The player pays an entry in run currency and picks a hand, but the
// pick only decides which hands are shown: the result comes from the stage's scripted rounds, a win on
// the first round of every opening of the panel, and otherwise the authored weights. A win's payout kind
// is drawn once per round, the run's card guarantees may turn it into a card, and the per-opening card cap
// into an expand item; a win that would pay an expand item the board has no room for is a loss. Nothing
// is credited until the caller applies the outcome, which it does after showing it.
//
// The counters live as long as the battle scene; a resumed run starts them again.

#include "battle/minigames/rock_paper_scissors/rps_game_result.h"
#include "engine/base/event.h"

#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

class GameplayConfig;
class GameplayInventorySystem;
class GridExpandSystem;

class RockPaperScissorsSystem {
  public:
    // What the rules read of the run: the selected stage's scripted rounds (none: no list) and the
    // 0-based index of the wave about to be fought.
    struct Run {
        std::function<const std::vector<PredefinedRpsPlay>*()> scriptedPlays;
        std::function<int()> waveIndex;
    };

    RockPaperScissorsSystem(GameplayInventorySystem& inventory, GridExpandSystem& gridExpandSystem,
                            const GameplayConfig& gameplayConfig, const RockPaperScissorsConfig& config,
                            Run run);
    RockPaperScissorsSystem(const RockPaperScissorsSystem&) = delete;
    RockPaperScissorsSystem& operator=(const RockPaperScissorsSystem&) = delete;

    // At the end of every Play.
    Event<> OnPlayCompleted;

    bool CanPlay() const;
    int GetCurrentResourceAmount() const;
    // Pays the entry when it can; Play neither checks nor pays.
    bool TryConsumeEntry();
    RPSGameResult Play(RPSChoice playerChoice);
    // Credits an outcome to the run inventory; an expand item only while the board has room for it.
    void ApplyReward(const RPSOutcomeData* outcome);
    // At each opening of the panel: the card cap counts again and the next round is a win.
    void ResetSessionCardCount();

    const RockPaperScissorsConfig& Config() const { return _config; }
    int PlayIndex() const { return _playIndex; }
    int TotalMysteryCardsReceived() const { return _totalMysteryCardsReceived; }

  private:
    RPSOutcomeType GetOrResolveOutcomeType(const PredefinedRpsPlay* scripted);
    RPSOutcomeType EnforceMysteryCardGuarantee(RPSOutcomeType type) const;
    bool ShouldForceMapExpandLose(const PredefinedRpsPlay* scripted);
    std::optional<RPSOutcomeData> ResolveWinOutcome(const PredefinedRpsPlay* scripted);
    RPSOutcomeData CreateDrawRefundOutcome() const;

    GameplayInventorySystem& _inventory;
    GridExpandSystem& _gridExpandSystem;
    const GameplayConfig& _gameplayConfig;
    const RockPaperScissorsConfig& _config;
    Run _run;
    int _playIndex = 0;
    int _sessionGameplayCardsCount = 0;
    int _totalMysteryCardsReceived = 0;
    std::optional<RPSOutcomeType> _cachedOutcomeType;
    bool _isFirstPlayInSession = false;
};

}  // namespace quorvane
