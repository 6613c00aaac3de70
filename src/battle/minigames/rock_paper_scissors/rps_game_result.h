#pragma once
// One decided round: the result for the player, both hands, and what it pays (none for a loss). The
// outcome is a copy, so a result stays whole after the tables that made it.

#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_config.h"

#include <optional>

namespace quorvane {

class RPSGameResult {
  public:
    RPSGameResult(RPSResultType resultType, RPSChoice playerChoice, RPSChoice opponentChoice,
                  std::optional<RPSOutcomeData> outcome)
        : _resultType(resultType),
          _playerChoice(playerChoice),
          _opponentChoice(opponentChoice),
          _outcome(std::move(outcome)) {}

    RPSResultType ResultType() const { return _resultType; }
    RPSChoice PlayerChoice() const { return _playerChoice; }
    RPSChoice OpponentChoice() const { return _opponentChoice; }
    const std::optional<RPSOutcomeData>& Outcome() const { return _outcome; }
    bool IsWin() const { return _resultType == RPSResultType::Win; }
    bool IsDraw() const { return _resultType == RPSResultType::Draw; }

  private:
    RPSResultType _resultType;
    RPSChoice _playerChoice;
    RPSChoice _opponentChoice;
    std::optional<RPSOutcomeData> _outcome;
};

// The hand that the player's hand beats, and the one that beats it.
RPSChoice LosingHandAgainst(RPSChoice choice);
RPSChoice WinningHandAgainst(RPSChoice choice);

}  // namespace quorvane
