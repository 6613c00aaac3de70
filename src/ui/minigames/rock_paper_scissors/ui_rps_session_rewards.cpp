/*
 * Counts the items won in a session, one element per item. The controller's Setup hands the
 * distinct items of the possible outcomes to the elements in order, and UpdateReward later finds
 * the element by the item's guid and adds to it. An element keeps the true total apart from the
 * number on screen, which counts up towards it. ResetSession empties and hides the elements.
 */
#include "ui/minigames/rock_paper_scissors/ui_rps_session_rewards.h"

#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_item_message.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr float kPopScale = 1.1f;
constexpr float kPopSeconds = 0.5f;
constexpr float kCountSeconds = 0.5f;

}  // namespace

void UIRPSSessionRewardElement::Setup(const InventoryItemData& itemData, UIItemMessage* itemMessage) {
    // Only the address is kept, so the item data must outlive its use here.
    _itemData = &itemData;
    _activeIconSprite = itemData.Icon().name;
    // The old handler goes first, or a second Setup would show the message twice per tap. With no
    // itemMessage none is connected.
    _click.Disconnect();
    if (itemMessage != nullptr)
        _click = _parts.buttonClick.OnClick().Connect([this, itemMessage] {
            itemMessage->ShowMessage(_itemData->Title(), _itemData->Description(), _parts.targetContainer);
        });
    ResetAmount();
    GetNode().SetActive(true);
}

std::string UIRPSSessionRewardElement::ItemGuid() const {
    return _itemData != nullptr ? _itemData->Guid() : std::string();
}

void UIRPSSessionRewardElement::KillTweens() {
    _scale.Kill();
    _count.Kill();
}

void UIRPSSessionRewardElement::SetAmountText(int amount) {
    _parts.amountText.SetText(fmt::format("x{}", amount));
}

void UIRPSSessionRewardElement::ApplyLook(bool active) {
    _parts.iconImage.SetSprite(active ? _activeIconSprite : _look.inactiveIconSprite);
    _parts.backgroundImage.SetColor(active ? _look.activeBackgroundColor : _look.inactiveBackgroundColor);
    _parts.amountText.SetColor(active ? _look.activeTextColor : _look.inactiveTextColor);
}

void UIRPSSessionRewardElement::ResetAmount() {
    // Killed before the zeros are written, since a running count would put its own number back.
    KillTweens();
    _sessionAmount = 0;
    _displayedAmount = 0;
    SetAmountText(0);
    ApplyLook(false);
    _parts.targetContainer.GetNode().SetLocalScale(glm::vec3(1));
}

void UIRPSSessionRewardElement::ResetSession() {
    // Disconnected before the item is cleared, because the click handler reads _itemData without a
    // check.
    _click.Disconnect();
    _itemData = nullptr;
    ResetAmount();
    GetNode().SetActive(false);
}

void UIRPSSessionRewardElement::AddAmount(int amount) {
    // The total is right at once and only the display lags. Adding 3 at x2 makes the total 5 and
    // counts from 2; if 1 more arrives while 4 is shown, the count restarts from 4 towards 6.
    _sessionAmount += amount;
    if (!GetNode().IsActiveSelf())
        GetNode().SetActive(true);
    KillTweens();
    ApplyLook(true);
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // An element that is not active and enabled gets its final number directly.
    if (tweens == nullptr || !IsActiveAndEnabled()) {
        _displayedAmount = _sessionAmount;
        SetAmountText(_displayedAmount);
        return;
    }
    Node& pop = _parts.targetContainer.GetNode();
    // Set to a fixed scale, not multiplied, so rewards in quick succession do not enlarge the
    // element step by step.
    pop.SetLocalScale(glm::vec3(kPopScale));
    _scale = tweens->Scale(pop, 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetUnscaled().SetOwner(*this);
    const int target = _sessionAmount;
    _count =
        tweens
            ->Value<float>(static_cast<float>(_displayedAmount), static_cast<float>(target), kCountSeconds,
                           [this](const float& value) {
                               // Rounded to the nearest whole, so 2.4 shows as x2 and 2.6 as x3.
                               _displayedAmount = static_cast<int>(std::lround(value));
                               SetAmountText(_displayedAmount);
                           })
            .SetEase(Ease::Linear)
            .SetUnscaled()
            .SetOwner(*this)
            .OnComplete([this, target] {
                _displayedAmount = target;
                SetAmountText(target);
            });
}

void UIRPSSessionRewardsController::ResetSession() {
    for (UIRPSSessionRewardElement* element : _sessionRewardElements)
        element->ResetSession();
}

void UIRPSSessionRewardsController::Setup(const std::vector<RPSOutcomeData>& outcomes) {
    std::vector<const InventoryItemData*> items;
    for (const RPSOutcomeData& outcome : outcomes) {
        const InventoryItemData* item = outcome.RewardItem();
        // Keeps the first appearance of each item and drops outcomes that are not items: item
        // outcomes A, B, A give A and B.
        if (item != nullptr && IsItemOutcome(outcome.OutcomeType()) &&
            std::find(items.begin(), items.end(), item) == items.end())
            items.push_back(item);
    }
    for (std::size_t i = 0; i < _sessionRewardElements.size(); ++i) {
        // With two items and four elements, the last two elements are hidden. Items beyond the
        // number of elements get none, and UpdateReward then does nothing for them.
        if (i < items.size())
            _sessionRewardElements[i]->Setup(*items[i], _itemMessage);
        else
            _sessionRewardElements[i]->ResetSession();
    }
}

UIRPSSessionRewardElement* UIRPSSessionRewardsController::GetTargetElement(
    const RPSOutcomeData& outcome) const {
    if (outcome.RewardItem() == nullptr || !IsItemOutcome(outcome.OutcomeType()))
        return nullptr;
    // Hidden elements are passed over, so one that ResetSession has emptied is not returned as a
    // target.
    for (UIRPSSessionRewardElement* element : _sessionRewardElements)
        if (element->GetNode().IsActiveSelf() && element->ItemGuid() == outcome.RewardItem()->Guid())
            return element;
    return nullptr;
}

void UIRPSSessionRewardsController::UpdateReward(const RPSOutcomeData& outcome) {
    if (UIRPSSessionRewardElement* element = GetTargetElement(outcome))
        element->AddAmount(outcome.RewardAmount());
}

}  // namespace quorvane
