/*
 * Reads the pending amount of one item from the reward system when a reward is added, and counts
 * the shown number towards it with a tween. The steps share _displayedAmount: a snap sets it at
 * once, a running count rewrites it on each step, and the next refresh starts from it. Entering a
 * run-end state sets a flag that hides the counter and turns later refreshes away.
 */
#include "ui/run/ui_gameplay_collected_coins.h"

#include "battle/run/base_gameplay_state.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_state_machine.h"
#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/run/ui_gameplay_inventory_amount_element.h"

#include <cmath>
#include <string>

namespace quorvane {

void UIGameplayCollectedCoins::OnCreated() {
    _iconImage.SetSprite(_coinsItemData.Icon().name);
}

void UIGameplayCollectedCoins::OnEnabled() {
    if (_gameplayRewardSystem == nullptr)
        return;
    // Inject calls this again on a counter already shown, so the old connections go first;
    // otherwise one reward would run RefreshView twice.
    _connections.Clear();
    _connections += _gameplayRewardSystem->OnRewardAdded.Connect([this] { RefreshView(); });
    if (_gameplayStateMachine != nullptr)
        _connections += _gameplayStateMachine->OnStateEntered.Connect(
            [this](BaseGameplayState& state) { OnStateEntered(state); });
    // A counter enabled again after the run's end stays hidden.
    if (!_isGameplayEnded)
        SetupView();
}

void UIGameplayCollectedCoins::OnStateEntered(BaseGameplayState& state) {
    // Victory, defeat and giving up all end the run.
    if (!state.IsRunEnd())
        return;
    _isGameplayEnded = true;
    _container.SetActive(false);
}

int UIGameplayCollectedCoins::PendingAmount() const {
    return _gameplayRewardSystem->GetPendingAmount(_coinsItemData.Guid());
}

void UIGameplayCollectedCoins::SetupView() {
    // A count still running would write its own numbers over the amount set here.
    _count.Kill();
    _displayedAmount = PendingAmount();
    _amountValue.SetText(std::to_string(_displayedAmount));
    _container.SetActive(_displayedAmount > 0);
}

void UIGameplayCollectedCoins::RefreshView() {
    if (_isGameplayEnded)
        return;
    const int current = PendingAmount();
    if (current == _displayedAmount)
        return;
    _container.SetActive(current > 0);
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        SetupView();
        return;
    }
    if (current > _displayedAmount) {
        // Killing the old pulse keeps two tweens from scaling the node at once. Only a rise
        // pulses; a fall just counts down.
        _pulse.Kill();
        _scaleTarget.GetNode().SetLocalScale(kPulseScale);
        _pulse =
            tweens->Scale(_scaleTarget.GetNode(), 1.0f, kCountSeconds).SetEase(Ease::OutBack).SetUnscaled();
    }
    // A change during a count carries on from the amount shown, so the number never jumps back.
    _count.Kill();
    // From 20 to 30 the halfway step shows 25. If the pending amount becomes 40 at that moment,
    // this count is dropped and a new one runs from 25 to 40 over a full half second.
    _count = tweens
                 ->Value<double>(static_cast<double>(_displayedAmount), static_cast<double>(current),
                                 kCountSeconds,
                                 [this](const double& value) {
                                     _displayedAmount = static_cast<int>(std::lround(value));
                                     _amountValue.SetText(std::to_string(_displayedAmount));
                                 })
                 .SetEase(Ease::Linear)
                 .SetUnscaled()
                 .SetOwner(*this)
                 .OnComplete([this, current] {
                     // The captured target is written as it is, so the end does not rest on the
                     // last step's rounding.
                     _displayedAmount = current;
                     _amountValue.SetText(std::to_string(current));
                 });
}

UIGameplayCollectedCoins& BuildGameplayCollectedCoins(Node& parent, const Theme& theme,
                                                      const InventoryItemData& coinsItemData) {
    CounterWellParts well = AddCounterWell(parent, "UIGameplayCollectedCoins", theme);
    // Only the inner container is switched off. The component sits on the root, so a hidden
    // counter stays enabled and still hears of new rewards.
    well.container.GetNode().SetActive(false);
    return well.root.GetNode().AddComponent<UIGameplayCollectedCoins>(coinsItemData, well.container.GetNode(),
                                                                      well.container, well.icon, well.value);
}

}  // namespace quorvane
