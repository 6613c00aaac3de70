#pragma once
// The hand game's authored tables (content/minigames/rock_paper_scissors/): the weights of a random
// round's result, what a win of each kind pays and how often each kind comes up, how many card wins one
// opening of the panel may give, and the card wins a run is promised by a given wave. The entry price is
// the run's (GameplayConfig).
//
// Draws are on the "rps" channel.

#include "core/values/weight_percent.h"
#include "defs/items/inventory_item_data.h"
#include "defs/stages/predefined_rps_play.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace quorvane {

// What one round pays: an in-run item and its amount. A draw's refund is made at run time.
class RPSOutcomeData {
  public:
    RPSOutcomeData() = default;
    RPSOutcomeData(RPSOutcomeType type, const InventoryItemData* item, std::int32_t amount);

    RPSOutcomeType OutcomeType() const { return _outcomeType; }
    const InventoryItemData* RewardItem() const { return _rewardItem.Get(); }
    std::int32_t RewardAmount() const { return _rewardAmount; }
    // The reward item's icon; empty without an item.
    SpriteName OutcomeIcon() const;

  private:
    RPSOutcomeType _outcomeType = RPSOutcomeType::CurrencyRefund;
    Ref<InventoryItemData> _rewardItem;
    std::int32_t _rewardAmount = 1;
    BOOST_DESCRIBE_CLASS(RPSOutcomeData, (), (), (), (_outcomeType, _rewardItem, _rewardAmount))
};

class RPSOutcomeWeight {
  public:
    RPSOutcomeType OutcomeType() const { return _outcomeType; }
    float Weight() const { return _weight.Weight(); }

  private:
    RPSOutcomeType _outcomeType = RPSOutcomeType::CurrencyRefund;
    WeightPercentItem _weight;
    BOOST_DESCRIBE_CLASS(RPSOutcomeWeight, (), (), (), (_outcomeType, _weight))
};

// From the 0-based wave index on, the run must have won at least this many cards.
class MysteryCardGuarantee {
  public:
    std::int32_t ByWaveIndex() const { return _byWaveIndex; }
    std::int32_t MinimumCards() const { return _minimumCards; }

  private:
    std::int32_t _byWaveIndex = 0;
    std::int32_t _minimumCards = 0;
    BOOST_DESCRIBE_CLASS(MysteryCardGuarantee, (), (), (), (_byWaveIndex, _minimumCards))
};

class RockPaperScissorsConfig {
  public:
    // Weighted by the three result weights; a total of 0 or less is always a win.
    RPSResultType ResolveResultType() const;
    RPSOutcomeType ResolveRandomOutcomeType() const;
    // The first reward of the type, or none.
    const RPSOutcomeData* GetOutcomeByType(RPSOutcomeType type) const;

    const std::vector<RPSOutcomeData>& OutcomeRewards() const { return _outcomeRewards; }
    const std::vector<RPSOutcomeWeight>& OutcomeWeights() const { return _outcomeWeights; }
    std::int32_t MaxGameplayCardsPerSession() const { return _maxGameplayCardsPerSession; }
    const std::vector<MysteryCardGuarantee>& MysteryCardGuarantees() const { return _mysteryCardGuarantees; }

  private:
    float _winWeight = 50;
    float _drawWeight = 25;
    float _loseWeight = 25;
    std::vector<RPSOutcomeData> _outcomeRewards;
    std::vector<RPSOutcomeWeight> _outcomeWeights;
    std::int32_t _maxGameplayCardsPerSession = 2;
    std::vector<MysteryCardGuarantee> _mysteryCardGuarantees;
    BOOST_DESCRIBE_CLASS(RockPaperScissorsConfig, (), (), (),
                         (_winWeight, _drawWeight, _loseWeight, _outcomeRewards, _outcomeWeights,
                          _maxGameplayCardsPerSession, _mysteryCardGuarantees))
};

}  // namespace quorvane
