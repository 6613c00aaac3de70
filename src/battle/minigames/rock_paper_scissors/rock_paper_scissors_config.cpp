/*
 * Resolves a round by weighted rolls on the game's own random channel, one for win, draw or lose
 * and one for the kind of outcome, whose reward is then looked up by type.
 */
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_config.h"

#include "core/random/random_service.h"

namespace quorvane {

RPSOutcomeData::RPSOutcomeData(RPSOutcomeType type, const InventoryItemData* item, std::int32_t amount)
    : _outcomeType(type), _rewardAmount(amount) {
    // Without an item the reference stays unset, and OutcomeIcon falls back to a default sprite
    // name.
    if (item != nullptr) {
        _rewardItem.SetGuid(item->Guid());
        _rewardItem.SetTarget(item);
    }
}

SpriteName RPSOutcomeData::OutcomeIcon() const {
    return RewardItem() != nullptr ? RewardItem()->Icon() : SpriteName{};
}

RPSResultType RockPaperScissorsConfig::ResolveResultType() const {
    const float total = _winWeight + _drawWeight + _loseWeight;
    // Without any positive total the player wins, and no random number is used up.
    if (total <= 0)
        return RPSResultType::Win;
    const float roll = RandomService::GetFloat(0, total, RandomChannels::Rps);
    // With weights 2, 1 and 1, a roll of 1.9 wins, 2.5 draws and 3 loses.
    if (roll < _winWeight)
        return RPSResultType::Win;
    if (roll < _winWeight + _drawWeight)
        return RPSResultType::Draw;
    return RPSResultType::Lose;
}

RPSOutcomeType RockPaperScissorsConfig::ResolveRandomOutcomeType() const {
    if (_outcomeWeights.empty())
        return _outcomeRewards.empty() ? RPSOutcomeType::CurrencyRefund
                                       : _outcomeRewards.front().OutcomeType();
    float total = 0;
    for (const RPSOutcomeWeight& weight : _outcomeWeights)
        total += weight.Weight();
    // Weights that add up to nothing pick the first entry without a roll.
    if (total <= 0)
        return _outcomeWeights.front().OutcomeType();
    const float roll = RandomService::GetFloat(0, total, RandomChannels::Rps);
    float sum = 0;
    for (const RPSOutcomeWeight& weight : _outcomeWeights) {
        sum += weight.Weight();
        if (sum >= roll)
            return weight.OutcomeType();
    }
    return _outcomeWeights.back().OutcomeType();
}

// The first reward of a type hides later ones; callers must expect null for a type without a
// reward.
const RPSOutcomeData* RockPaperScissorsConfig::GetOutcomeByType(RPSOutcomeType type) const {
    for (const RPSOutcomeData& outcome : _outcomeRewards)
        if (outcome.OutcomeType() == type)
            return &outcome;
    return nullptr;
}

}  // namespace quorvane
