/*
 * Decides rounds of the hand game and keeps the counters that shape them. A caller pays with
 * TryConsumeEntry, gets a decided round from Play, and later hands its outcome to ApplyReward, the
 * one place here that credits items. Within Play the result is settled first, and on a win the
 * payout kind is drawn once, cached, and read twice: to test for an expand item without room, then
 * to build the reward. ResetSessionCardCount has to run at an opening for its first round to be a
 * win, since that flag starts false.
 */
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"

#include "battle/board/grid_expand_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"

namespace quorvane {

RPSChoice LosingHandAgainst(RPSChoice choice) {
    switch (choice) {
        case RPSChoice::Rock:
            return RPSChoice::Scissors;
        case RPSChoice::Paper:
            return RPSChoice::Rock;
        case RPSChoice::Scissors:
            return RPSChoice::Paper;
    }
    // Reached only by a value outside the three hands; it gives the same answer as Rock.
    return RPSChoice::Scissors;
}

RPSChoice WinningHandAgainst(RPSChoice choice) {
    switch (choice) {
        case RPSChoice::Rock:
            return RPSChoice::Paper;
        case RPSChoice::Paper:
            return RPSChoice::Scissors;
        case RPSChoice::Scissors:
            return RPSChoice::Rock;
    }
    return RPSChoice::Paper;
}

RockPaperScissorsSystem::RockPaperScissorsSystem(GameplayInventorySystem& inventory,
                                                 GridExpandSystem& gridExpandSystem,
                                                 const GameplayConfig& gameplayConfig,
                                                 const RockPaperScissorsConfig& config, Run run)
    : _inventory(inventory),
      _gridExpandSystem(gridExpandSystem),
      _gameplayConfig(gameplayConfig),
      _config(config),
      _run(std::move(run)) {}

bool RockPaperScissorsSystem::CanPlay() const {
    const InventoryItemData* currency = _gameplayConfig.GameplayCurrencyItem();
    // Without a currency item no round can be paid for, whatever the cost.
    return currency != nullptr && _inventory.HasEnoughItems(currency->Guid(), _gameplayConfig.PlayGameCost());
}

int RockPaperScissorsSystem::GetCurrentResourceAmount() const {
    const InventoryItemData* currency = _gameplayConfig.GameplayCurrencyItem();
    const InventoryItem* item = currency != nullptr ? _inventory.GetItem(currency->Guid()) : nullptr;
    return item != nullptr ? item->Amount() : 0;
}

bool RockPaperScissorsSystem::TryConsumeEntry() {
    if (!CanPlay())
        return false;
    // CanPlay has already ruled out a null currency item, so the pointer can be followed here
    // without another test.
    _inventory.RemoveAmount(_gameplayConfig.GameplayCurrencyItem()->Guid(), _gameplayConfig.PlayGameCost());
    return true;
}

RPSGameResult RockPaperScissorsSystem::Play(RPSChoice playerChoice) {
    const bool firstPlay = _isFirstPlayInSession;
    // The kind drawn for the previous round must go before this one is decided, or every later win
    // would pay the same kind.
    _cachedOutcomeType.reset();
    _isFirstPlayInSession = false;

    // Both the function and the list it returns may be missing; either way the round is not
    // scripted.
    const std::vector<PredefinedRpsPlay>* plays = _run.scriptedPlays ? _run.scriptedPlays() : nullptr;
    const PredefinedRpsPlay* scripted = plays != nullptr && _playIndex < static_cast<int>(plays->size())
                                            ? &(*plays)[static_cast<std::size_t>(_playIndex)]
                                            : nullptr;
    // The index runs on across openings of the panel. With three scripted rounds, indexes 0 to 2
    // follow the script and the fourth round, index 3, falls through to the other rules.
    ++_playIndex;

    // A script outranks the first-round win, and that win outranks the weights.
    RPSResultType result = scripted != nullptr ? scripted->ResultType()
                           : firstPlay         ? RPSResultType::Win
                                               : _config.ResolveResultType();
    // The payout kind is looked at only for a win, so losses and draws make no payout draw. The
    // check applies to scripted and first-round wins too.
    if (result == RPSResultType::Win && ShouldForceMapExpandLose(scripted))
        result = RPSResultType::Lose;

    RPSChoice opponent = playerChoice;
    std::optional<RPSOutcomeData> outcome;
    if (result == RPSResultType::Win) {
        opponent = LosingHandAgainst(playerChoice);
        outcome = ResolveWinOutcome(scripted);
    } else if (result == RPSResultType::Lose) {
        opponent = WinningHandAgainst(playerChoice);
    } else {
        outcome = CreateDrawRefundOutcome();
    }

    RPSGameResult played(result, playerChoice, opponent, std::move(outcome));
    // Listeners run before the caller has the result; they see the round index and card counters
    // already moved on.
    OnPlayCompleted();
    return played;
}

RPSOutcomeType RockPaperScissorsSystem::GetOrResolveOutcomeType(const PredefinedRpsPlay* scripted) {
    if (!_cachedOutcomeType)
        _cachedOutcomeType =
            scripted != nullptr ? scripted->OutcomeType() : _config.ResolveRandomOutcomeType();
    return *_cachedOutcomeType;
}

RPSOutcomeType RockPaperScissorsSystem::EnforceMysteryCardGuarantee(RPSOutcomeType type) const {
    // A card already meets the promise, so the guarantees need no look.
    if (type == RPSOutcomeType::GameplayCards)
        return type;
    const int wave = _run.waveIndex ? _run.waveIndex() : 0;
    const auto& guarantees = _config.MysteryCardGuarantees();
    // One unmet promise that is due is enough. With 2 cards promised by wave index 4 and 1 card
    // won, a win at wave index 5 becomes a card; at index 3 the drawn kind stands.
    for (auto it = guarantees.rbegin(); it != guarantees.rend(); ++it)
        if (it->ByWaveIndex() <= wave && _totalMysteryCardsReceived < it->MinimumCards())
            return RPSOutcomeType::GameplayCards;
    return type;
}

bool RockPaperScissorsSystem::ShouldForceMapExpandLose(const PredefinedRpsPlay* scripted) {
    const RPSOutcomeType type = EnforceMysteryCardGuarantee(GetOrResolveOutcomeType(scripted));
    // A card past the cap counts as an expand item here because ResolveWinOutcome will swap it for
    // one. The two conditions must stay in step.
    const bool paysExpand = type == RPSOutcomeType::MapExpandItem ||
                            (type == RPSOutcomeType::GameplayCards &&
                             _sessionGameplayCardsCount >= _config.MaxGameplayCardsPerSession());
    return paysExpand && !_gridExpandSystem.CanReceiveMoreExpandItems();
}

std::optional<RPSOutcomeData> RockPaperScissorsSystem::ResolveWinOutcome(const PredefinedRpsPlay* scripted) {
    RPSOutcomeType type = EnforceMysteryCardGuarantee(GetOrResolveOutcomeType(scripted));
    if (type == RPSOutcomeType::GameplayCards) {
        // The cap beats the guarantee: with a cap of 2, a third card win in one opening pays the
        // expand item, and neither counter moves.
        if (_sessionGameplayCardsCount < _config.MaxGameplayCardsPerSession()) {
            ++_sessionGameplayCardsCount;
            ++_totalMysteryCardsReceived;
        } else {
            type = RPSOutcomeType::MapExpandItem;
        }
    }
    const RPSOutcomeData* outcome = _config.GetOutcomeByType(type);
    // A kind with no authored reward leaves the win without an outcome.
    return outcome != nullptr ? std::optional<RPSOutcomeData>(*outcome) : std::nullopt;
}

RPSOutcomeData RockPaperScissorsSystem::CreateDrawRefundOutcome() const {
    return {RPSOutcomeType::CurrencyRefund, _gameplayConfig.GameplayCurrencyItem(),
            _gameplayConfig.PlayGameCost()};
}

void RockPaperScissorsSystem::ApplyReward(const RPSOutcomeData* outcome) {
    if (outcome == nullptr || outcome->RewardItem() == nullptr)
        return;
    // Room is asked for again because the reward is applied later than the round was decided.
    if (outcome->OutcomeType() == RPSOutcomeType::MapExpandItem &&
        !_gridExpandSystem.CanReceiveMoreExpandItems())
        return;
    _inventory.AddAmount(outcome->RewardItem()->Guid(), outcome->RewardAmount());
}

void RockPaperScissorsSystem::ResetSessionCardCount() {
    // Only the per-opening count goes back to zero; the run's card total and round index stay, as
    // guarantees and scripts depend on them.
    _sessionGameplayCardsCount = 0;
    _isFirstPlayInSession = true;
}

}  // namespace quorvane
