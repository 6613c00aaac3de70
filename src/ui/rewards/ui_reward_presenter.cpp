/*
 * Turns a grant's rewards into the records that the reward views draw and routes each display to
 * its view. The constructor connects once to the claim event of each overlay it is given. Showing
 * an overlay queues the grant's callback first, and the claim event later empties that queue
 * through Claim. When a handle yields no view, flights and overlays run their callbacks before the
 * call returns.
 */
#include "ui/rewards/ui_reward_presenter.h"

#include "defs/cards/unit_card_item_data.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_floating_text.h"
#include "ui/rewards/ui_reward_overlay.h"

#include <utility>

namespace quorvane {

namespace {
// The first cast that succeeds decides, so a type that derives from another one tested here has to
// be tested before it. A null item fails each cast and comes out as Other.
ShownItemKind KindOf(const InventoryItemData* item) {
    if (dynamic_cast<const ExperienceItemData*>(item) != nullptr)
        return ShownItemKind::Experience;
    if (dynamic_cast<const UnitCardMaterialItemData*>(item) != nullptr)
        return ShownItemKind::UnitCardMaterial;
    if (dynamic_cast<const UnitCardItemData*>(item) != nullptr)
        return ShownItemKind::UnitCard;
    if (dynamic_cast<const BaseEquipmentItemData*>(item) != nullptr)
        return ShownItemKind::Equipment;
    return ShownItemKind::Other;
}
}  // namespace

// The record keeps the reward's address as its source, so that address is good only while the
// reward lives. A reward without an item gets an empty guid and the kind Other. The values are
// positional and must follow the field order of ShownReward.
ShownReward ToShownReward(const Reward& reward) {
    const InventoryItemData* item = reward.InventoryItemData();
    return ShownReward{item != nullptr ? item->Guid() : std::string(),
                       reward.Icon().name,
                       reward.Title(),
                       reward.Amount(),
                       KindOf(item),
                       &reward,
                       reward.Description(),
                       reward.EquipmentRarity()};
}

// Null entries are skipped, so the result can be shorter than the input and an index in one does
// not match the other.
std::vector<ShownReward> ToShownRewards(const Rewards& rewards) {
    std::vector<ShownReward> shown;
    shown.reserve(rewards.size());
    for (const auto& reward : rewards)
        if (reward)
            shown.push_back(ToShownReward(*reward));
    return shown;
}

UIRewardPresenter::UIRewardPresenter(Views views)
    : _floating(views.floating),
      _overlay(views.overlay),
      _overlaySpecial(views.overlaySpecial),
      _floatingText(views.floatingText) {
    // Each overlay has its own queue: closing one leaves the claims waiting on the other
    // untouched.
    if (views.overlay != nullptr)
        _connections += views.overlay->OnRewardClaimed().Connect([this] { Claim(_overlayPending); });
    if (views.overlaySpecial != nullptr)
        _connections +=
            views.overlaySpecial->OnRewardClaimed().Connect([this] { Claim(_overlaySpecialPending); });
}

// A callback that queues a new claim adds it to the emptied member, not to the list being walked,
// so it waits for the next close. With two grants queued, one close runs both callbacks in the
// order they were shown.
void UIRewardPresenter::Claim(std::vector<OnClaimed>& pending) {
    // Taken first: a claim may show the overlay again.
    for (const OnClaimed& onClaimed : std::exchange(pending, {}))
        if (onClaimed)
            onClaimed();
}

void UIRewardPresenter::ShowFloating(const Rewards& rewards, OnTargetReached onTargetReached) {
    UIRewardFloating* floating = _floating.Get();
    if (floating == nullptr) {
        for (const auto& reward : rewards)
            onTargetReached(reward);
        return;
    }
    // The flights hold the rewards they show, so that each lands with its own, whatever lands first.
    floating->ClaimReward(ToShownRewards(rewards), [rewards, onTargetReached](const ShownReward& landed) {
        // Matched by address, so two rewards of the same item and amount are still told apart, and
        // one landing reports one reward.
        for (const auto& reward : rewards)
            if (reward.get() == landed.source) {
                onTargetReached(reward);
                return;
            }
    });
}

void UIRewardPresenter::ShowOverlay(const Rewards& rewards, OnClaimed onClaimed) {
    UIRewardOverlay* overlay = _overlay.Get();
    if (overlay == nullptr) {
        if (onClaimed)
            onClaimed();
        return;
    }
    // Queued before the overlay is filled, so a claim raised from within ShowRewards would already
    // find it. An empty callback may be queued too; Claim steps over it.
    _overlayPending.push_back(std::move(onClaimed));
    overlay->ShowRewards(ToShownRewards(rewards));
}

void UIRewardPresenter::ShowOverlaySpecial(const Rewards& rewards, OnClaimed onClaimed) {
    UIRewardOverlaySpecial* overlay = _overlaySpecial.Get();
    if (overlay == nullptr) {
        if (onClaimed)
            onClaimed();
        return;
    }
    _overlaySpecialPending.push_back(std::move(onClaimed));
    overlay->ShowRewards(ToShownRewards(rewards));
}

void UIRewardPresenter::ShowFloatingText(const Rewards& rewards) {
    if (UIRewardFloatingText* texts = _floatingText.Get())
        texts->ClaimReward(ToShownRewards(rewards));
}

}  // namespace quorvane
