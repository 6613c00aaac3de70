#pragma once
// What the battle report reads of a running battle: the waves and the scores at a wave's end, the picks
// made from the in-run offers, the boss chest and the mystery card shop, and how an endless run ended. The
// battle's systems supply these; the report only asks and listens, so that it is tested with no battle.

#include "engine/base/event.h"

#include <string>
#include <vector>

namespace quorvane {

class IBattleWaves {
  public:
    virtual ~IBattleWaves() = default;
    // From 0.
    virtual int WaveIndex() const = 0;
    // The player's units' remaining health, in whole percent.
    virtual int GetCurrentHealthPercent() const = 0;
    // 0 to 1.
    virtual float CastleHealthFraction() const = 0;
    virtual Event<>& OnWaveStarted() = 0;
    virtual Event<>& OnWaveCompleted() = 0;
};

// The in-run upgrade offers and the boss chest alike: a pick among the upgrades on offer.
class IUpgradePicks {
  public:
    virtual ~IUpgradePicks() = default;
    // The upgrade's name; raised only for a pick from the offer.
    virtual Event<const std::string&>& OnUpgradeApplied() = 0;
    // The names of the upgrades on offer when the pick was made, in order.
    virtual std::vector<std::string> ActiveUpgradesSelection() const = 0;
};

class IMysteryCardShop {
  public:
    virtual ~IMysteryCardShop() = default;
    // For each bought card, by its index among the generated ones, when the bought cards are applied.
    virtual Event<int>& OnCardClaimed() = 0;
    // The names of the cards the shop offered, in order.
    virtual std::vector<std::string> GeneratedCards() const = 0;
};

// Why an endless run ended: the castle fell, or the player gave up.
enum class EndlessRunEndReason { DEFEAT = 0, SURRENDER = 1 };

class IEndlessRunEnd {
  public:
    virtual ~IEndlessRunEnd() = default;
    virtual Event<EndlessRunEndReason>& OnRunEnded() = 0;
};

}  // namespace quorvane
