#pragma once
// What the run's upgrade offers read outside the battle: the building cards that the active heroes'
// unlocked unit cards bring into the pool, the rarity of the card behind a building card, the mark of a
// card not yet played in a run, and the scripted upgrade rounds of the stage being played. The stage and
// endless runs answer it from the player's collections (MetaUpgradeRunSources); the arena and the
// simulators bring their own cards.

#include "defs/items/rarity.h"

#include <vector>

namespace quorvane {

class AddBuildingUpgrade;
class StageUpgradeRound;

class IUpgradeRunSources {
  public:
    virtual ~IUpgradeRunSources() = default;
    // Hero by hero in slot order, each hero's attached cards in order; only unlocked cards, and
    // possibly repeated when two heroes bring one card.
    virtual std::vector<const AddBuildingUpgrade*> UnlockedBuildingCards() const = 0;
    // COMMON when no unit card carries the building card.
    virtual RarityType GetUpgradeRarity(const AddBuildingUpgrade& upgrade) const = 0;
    // The building card was played: its unit card is no longer new to the runs.
    virtual void ClearIsNewGameplay(const AddBuildingUpgrade& upgrade) = 0;
    // The selected stage's rounds; empty when it has none.
    virtual const std::vector<StageUpgradeRound>& UpgradeRounds() const = 0;
};

}  // namespace quorvane
