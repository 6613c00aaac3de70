#pragma once
// Where an applied in-run upgrade came from. Only a pick from an offer of three (the opening cards and
// every level-up pick) is Default, and only such a pick moves the pool, its counts and the stage rounds;
// the log text of applied upgrades spells each value as declared here.

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

enum class UpgradeSource : std::int32_t {
    Default = 0,
    BossChest = 1,
    MysteryShop = 2,
    FortuneWheel = 3,
    CardPurchase = 4,
    Reroll = 5,  // the cards of a whole-hand reroll
};
BOOST_DESCRIBE_ENUM(UpgradeSource, Default, BossChest, MysteryShop, FortuneWheel, CardPurchase, Reroll)

}  // namespace quorvane
