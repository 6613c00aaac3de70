#pragma once
// The hand game's shared words: the three hands, a round's result for the player and what a win pays,
// and a stage's scripted round, which fixes both the result and the kind of payout of one round of the
// run. The stage carries the scripted rounds; the battle's rules read them.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

enum class RPSChoice : std::int32_t { Rock = 0, Paper = 1, Scissors = 2 };
BOOST_DESCRIBE_ENUM(RPSChoice, Rock, Paper, Scissors)

enum class RPSResultType : std::int32_t { Win = 0, Draw = 1, Lose = 2 };
BOOST_DESCRIBE_ENUM(RPSResultType, Win, Draw, Lose)

// The first two pay run currency; the other two pay items that the session's slots count.
enum class RPSOutcomeType : std::int32_t {
    CurrencyRefund = 0,
    TripleResource = 1,
    MapExpandItem = 2,
    GameplayCards = 3
};
BOOST_DESCRIBE_ENUM(RPSOutcomeType, CurrencyRefund, TripleResource, MapExpandItem, GameplayCards)

inline bool IsItemOutcome(RPSOutcomeType type) {
    return type == RPSOutcomeType::MapExpandItem || type == RPSOutcomeType::GameplayCards;
}

class PredefinedRpsPlay {
  public:
    PredefinedRpsPlay() = default;
    PredefinedRpsPlay(RPSResultType resultType, RPSOutcomeType outcomeType)
        : _resultType(resultType), _outcomeType(outcomeType) {}

    RPSResultType ResultType() const { return _resultType; }
    RPSOutcomeType OutcomeType() const { return _outcomeType; }

  private:
    RPSResultType _resultType = RPSResultType::Win;
    RPSOutcomeType _outcomeType = RPSOutcomeType::CurrencyRefund;
    BOOST_DESCRIBE_CLASS(PredefinedRpsPlay, (), (), (), (_resultType, _outcomeType))
};

}  // namespace quorvane
