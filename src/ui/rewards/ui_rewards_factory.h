#pragma once
// Makes the element of one reward by the kind of its item: a unit card, an equipment item, or the generic
// icon and amount for everything else. A card or item that its system does not know is shown as generic,
// with a warning, so that a reward is never left out of a list.

#include <functional>

namespace quorvane {

class IShownCards;
class Node;
class RectTransform;
class UIEquipmentRewardElement;
class UIRewardElement;
class UIUnitCardRewardElement;
struct ShownReward;

class UIRewardsFactory {
  public:
    // Each makes one unconstructed element under the parent.
    struct Templates {
        std::function<UIRewardElement&(Node& parent)> generic;
        std::function<UIEquipmentRewardElement&(Node& parent)> equipment;
        std::function<UIUnitCardRewardElement&(Node& parent)> unitCard;
    };

    UIRewardsFactory(Templates templates, const IShownCards& cards)
        : _templates(std::move(templates)), _cards(cards) {}

    // The element's rectangle, as a reward list places it.
    RectTransform& CreateElement(const ShownReward& reward, Node& parent) const;

  private:
    Templates _templates;
    const IShownCards& _cards;
};

}  // namespace quorvane
