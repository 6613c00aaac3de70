/*
 * Turns rewards into plain display records and hands them to the floating, overlay and text views.
 * Both overlays share one stored callback and one connection, so the presenter waits for a single
 * claim at a time.
 */
#include "ui/project/ui_reward_presenter.h"

#include "defs/items/inventory_item_data.h"
#include "defs/items/reward.h"
#include "ui/rewards/shown_reward.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_floating_text.h"
#include "ui/rewards/ui_reward_overlay.h"

namespace quorvane {
namespace {

ShownReward ToShown(const Reward& reward) {
    ShownReward shown;
    // A reward without an inventory item leaves the guid at its default.
    if (const InventoryItemData* item = reward.InventoryItemData())
        shown.itemGuid = item->Guid();
    shown.icon = reward.Icon().name;
    shown.title = reward.Title();
    shown.amount = reward.Amount();
    if (reward.GetRewardType() == RewardType::EQUIPMENT)
        shown.kind = ShownItemKind::Equipment;
    return shown;
}

}  // namespace

std::vector<ShownReward> ToShownRewards(const Rewards& rewards) {
    std::vector<ShownReward> shown;
    for (const auto& reward : rewards)
        shown.push_back(ToShown(*reward));
    return shown;
}

// Each callback holds its own copy of the reward pointer and of the caller's callback, because the
// icon lands after this call has returned.
void UIRewardPresenter::ShowFloating(const Rewards& rewards, OnTargetReached onTargetReached) {
    // One flight per reward, so that each landing names its own reward.
    for (const auto& reward : rewards)
        _floating.ClaimReward({ToShown(*reward)},
                              [reward, onTargetReached](const ShownReward&) { onTargetReached(reward); });
}

// A second wait begun before the claim replaces the first callback, which then is not called.
void UIRewardPresenter::Await(Event<>& claimed, OnClaimed onClaimed) {
    _onClaimed = std::move(onClaimed);
    _claimed = claimed.Connect([this] {
        // The slot is emptied and the connection cut before the callback runs, so the callback may
        // open another overlay without its new wait being wiped.
        OnClaimed done = std::exchange(_onClaimed, nullptr);
        _claimed.Disconnect();
        if (done)
            done();
    });
}

void UIRewardPresenter::ShowOverlay(const Rewards& rewards, OnClaimed onClaimed) {
    // Listening starts before the overlay is shown, so no claim can come too early to be heard.
    Await(_overlay.OnRewardClaimed(), std::move(onClaimed));
    _overlay.ShowRewards(ToShownRewards(rewards));
}

void UIRewardPresenter::ShowOverlaySpecial(const Rewards& rewards, OnClaimed onClaimed) {
    Await(_overlaySpecial.OnRewardClaimed(), std::move(onClaimed));
    _overlaySpecial.ShowRewards(ToShownRewards(rewards));
}

void UIRewardPresenter::ShowFloatingText(const Rewards& rewards) {
    _floatingText.ClaimReward(ToShownRewards(rewards));
}

}  // namespace quorvane
