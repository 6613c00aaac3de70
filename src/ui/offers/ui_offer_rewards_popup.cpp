/*
 * Fills an offer popup with one item per reward and sizes its frame to match. OnSetup drops the
 * old items, builds new ones through the factory, then raises OnRewardsSpawned with the count,
 * even when it is zero. The resizer answers that signal and also reads the count itself when
 * enabled, so popup setup and enabling can come in either order.
 */
#include "ui/offers/ui_offer_rewards_popup.h"

#include "core/formats/number_format.h"
#include "defs/items/purchase_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_item_message.h"

#include <fmt/format.h>

namespace quorvane {

void UIOfferRewardItem::Setup(std::shared_ptr<Reward> reward) {
    _reward = std::move(reward);
    _parts.icon.SetSprite(_reward->Icon().name);
    const int amount = _reward->Amount();
    // An amount of 3 gives the title followed by x3; an amount of 1 gives the bare title and hides
    // the amount holder below.
    if (_parts.title != nullptr)
        _parts.title->SetText(amount > 1 ? fmt::format("{} x{}", _reward->Title(), amount)
                                         : _reward->Title());
    if (_parts.amount != nullptr) {
        Node& holder = _parts.amountHolder != nullptr ? *_parts.amountHolder : _parts.amount->GetNode();
        holder.SetActive(amount > 1);
        if (amount > 1)
            _parts.amount->SetText(FormatCompact(amount));
    }
    if (_parts.description != nullptr) {
        const std::string description = _reward->Description();
        _parts.description->GetNode().SetActive(!description.empty());
        _parts.description->SetText(description);
    }
}

void UIOfferRewardItem::OnEnabled() {
    if (_parts.buttonClick == nullptr)
        return;
    // The reward is read at click time, so a later Setup needs no reconnecting, and a click before
    // the first Setup shows no message.
    _clicked = _parts.buttonClick->OnClick().Connect([this] {
        if (_reward != nullptr && _parts.itemMessage != nullptr)
            _parts.itemMessage->ShowMessage(_reward->Title(), _reward->Description(),
                                            *GetNode().GetComponent<RectTransform>());
    });
}

void UIOfferRewardsPopup::OnSetup(Offer& offer) {
    // The index runs upward while children are destroyed, so this relies on Destroy not shortening
    // the child list during the loop.
    for (std::size_t i = 0; i < _rewardsContainer.ChildCount(); ++i) {
        _rewardsContainer.Child(i).SetActive(false);
        _rewardsContainer.Child(i).Destroy();
    }
    _spawnedItems.clear();
    if (offer.PurchaseData() != nullptr)
        for (const std::shared_ptr<Reward>& reward : offer.PurchaseData()->GetRewards()) {
            UIOfferRewardItem& item = _itemFactory(_rewardsContainer);
            item.Setup(reward);
            _spawnedItems.push_back(&item);
        }
    OnRewardsSpawned(SpawnedRewardCount());
}

// With entries of 3 at height 400 and 6 at height 700, a count of 4 picks 700, since 3 is too few,
// and a count of 7 takes the fallback.
float UIOfferRewardsFrameResizer::HeightFor(const std::vector<OfferRewardsFrameHeight>& heights,
                                            float fallbackHeight, int count) {
    const OfferRewardsFrameHeight* best = nullptr;
    for (const OfferRewardsFrameHeight& entry : heights)
        if (entry.maxRewardCount >= count && (best == nullptr || entry.maxRewardCount < best->maxRewardCount))
            best = &entry;
    return best != nullptr ? best->height : fallbackHeight;
}

void UIOfferRewardsFrameResizer::OnEnabled() {
    _spawned = _rewardsPopup.OnRewardsSpawned.Connect([this](int count) { Apply(count); });
    Apply(_rewardsPopup.SpawnedRewardCount());
}

void UIOfferRewardsFrameResizer::Apply(int count) {
    const glm::vec2 size = _frame.SizeDelta();
    _frame.SetSizeDelta({size.x, HeightFor(_heights, _fallbackHeight, count)});
}

}  // namespace quorvane
