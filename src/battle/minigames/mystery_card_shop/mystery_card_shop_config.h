#pragma once
// What the mystery card shop hands out (content/minigames/mystery_card_shop/): the first-time cards that
// every new player meets in order, across runs, and the preferred building cards of each stage from a
// lowest stage on, some only for the card-pack cohort B. The shop draws from the stage's preferred cards
// whose unit card the player still lacks while more than the threshold of those are left unseen.

#include "defs/upgrades/building_upgrades.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace quorvane {

class StagePreferredCards {
  public:
    // The lowest selected stage index, from 0, for which the cards count.
    std::int32_t RequiredStage() const { return _requiredStage; }
    const std::vector<Ref<AddBuildingUpgrade>>& Cards() const { return _cards; }
    bool CohortBOnly() const { return _cohortBOnly; }

  private:
    std::int32_t _requiredStage = 0;
    std::vector<Ref<AddBuildingUpgrade>> _cards;
    bool _cohortBOnly = false;
    BOOST_DESCRIBE_CLASS(StagePreferredCards, (), (), (), (_requiredStage, _cards, _cohortBOnly))
};

class MysteryCardShopConfig {
  public:
    const std::vector<Ref<AddBuildingUpgrade>>& FirstTimeCards() const { return _firstTimeCards; }
    const std::vector<StagePreferredCards>& StagePreferred() const { return _stagePreferredCards; }
    std::int32_t PreferredPoolFallbackThreshold() const { return _preferredPoolFallbackThreshold; }

    // Every matching entry's cards in entry order; a card listed by two entries comes twice.
    std::vector<const AddBuildingUpgrade*> GetPreferredCardsForStage(int stageIndex, bool isCohortB) const;

  private:
    std::vector<Ref<AddBuildingUpgrade>> _firstTimeCards;
    std::vector<StagePreferredCards> _stagePreferredCards;
    std::int32_t _preferredPoolFallbackThreshold = 2;
    BOOST_DESCRIBE_CLASS(MysteryCardShopConfig, (), (), (),
                         (_firstTimeCards, _stagePreferredCards, _preferredPoolFallbackThreshold))
};

}  // namespace quorvane
