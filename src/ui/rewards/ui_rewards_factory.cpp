/*
 * Builds the element for one reward under the given parent, fills it and returns its rectangle.
 * For cards and equipment it first looks up what to draw; when the lookup finds nothing, control
 * leaves the branch and reaches the generic element at the end.
 */
#include "ui/rewards/ui_rewards_factory.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/shown_reward.h"
#include "ui/rewards/ui_equipment_reward_element.h"
#include "ui/rewards/ui_reward_element.h"
#include "ui/rewards/ui_unit_card_reward_element.h"

namespace quorvane {

RectTransform& UIRewardsFactory::CreateElement(const ShownReward& reward, Node& parent) const {
    const int amount = static_cast<int>(reward.amount);
    if (reward.kind == ShownItemKind::UnitCard) {
        // The lookup comes before the template is called, so a failed one leaves no unfilled
        // element under the parent.
        if (std::optional<ShownCard> card = _cards.FindCard(reward.itemGuid)) {
            UIUnitCardRewardElement& element = _templates.unitCard(parent);
            element.Construct(*card, amount);
            return RectOf(element);
        }
        log::Warn("[UIRewardsFactory] No unit card {}", reward.itemGuid);
    } else if (reward.kind == ShownItemKind::Equipment) {
        if (std::optional<ShownEquipment> item =
                _cards.CreateEquipmentItem(reward.itemGuid, reward.equipmentRarity)) {
            UIEquipmentRewardElement& element = _templates.equipment(parent);
            element.Construct(*item, amount);
            return RectOf(element);
        }
        log::Warn("[UIRewardsFactory] No equipment {}", reward.itemGuid);
    }
    // Reached by the remaining kinds and by both failed lookups, so a call ends with exactly one
    // element made.
    UIRewardElement& element = _templates.generic(parent);
    element.Construct(reward);
    return RectOf(element);
}

}  // namespace quorvane
