#pragma once
// The element templates that reward lists are made of: the generic icon with its amount, the equipment
// item in its rarity frame and the unit card. The factory picks one per reward; each call makes a fresh,
// unconstructed element under the parent. Given the item message, a tap on a generic element or a card
// tells of its item there.

#include "ui/rewards/ui_rewards_factory.h"

namespace quorvane {

struct Theme;
class UIItemMessage;

UIRewardsFactory::Templates RewardElementTemplates(const Theme& theme, UIItemMessage* itemMessage = nullptr);

}  // namespace quorvane
