/*
 * Keeps a counter in step with one item of the run's inventory: it snaps to the amount when
 * enabled and animates on later changes. _previousAmount is the number on show rather than the
 * item's last real amount, because a running count rewrites it on each step. AddCounterWell builds
 * the well used both here and by the collected coins counter.
 */
#include "ui/run/ui_gameplay_inventory_amount_element.h"

#include "battle/run/inventory/gameplay_inventory_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"

#include <cmath>
#include <string>

namespace quorvane {

void UIGameplayInventoryAmountElement::OnCreated() {
    _iconImage.SetSprite(_inventoryItemData.Icon().name);
}

void UIGameplayInventoryAmountElement::Inject(GameplayInventorySystem& gameplayInventorySystem) {
    _gameplayInventorySystem = &gameplayInventorySystem;
    if (IsActiveAndEnabled())
        OnEnabled();
}

void UIGameplayInventoryAmountElement::OnEnabled() {
    // The lookup is repeated on each enabling until it finds the item, which is then kept. While
    // there is none, the counter stays as it was built.
    if (_inventoryItem == nullptr && _gameplayInventorySystem != nullptr)
        _inventoryItem = _gameplayInventorySystem->GetItem(_inventoryItemData.Guid());
    if (_inventoryItem == nullptr)
        return;
    _changed = _inventoryItem->OnAmountChanged.Connect([this](InventoryItem& item) { RefreshView(item); });
    // Disabling drops the connection but not a running count, so the count is ended here before
    // SetupView reads whatever the amount has become in the meantime.
    _count.Kill();
    SetupView();
}

void UIGameplayInventoryAmountElement::SetupView() {
    _previousAmount = _inventoryItem->Amount();
    _amountValue.SetText(std::to_string(_previousAmount));
}

void UIGameplayInventoryAmountElement::RefreshView(InventoryItem& item) {
    const int current = item.Amount();
    if (current == _previousAmount)
        return;
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        SetupView();
        return;
    }
    // The comparison is with the number on show, so a change in the middle of a count pulses only
    // if it lies above that number.
    if (current > _previousAmount) {
        _pulse.Kill();
        _targetContainer.GetNode().SetLocalScale(kPulseScale);
        _pulse = tweens->Scale(_targetContainer.GetNode(), 1.0f, kCountSeconds)
                     .SetEase(Ease::OutBack)
                     .SetUnscaled();
    }
    // A change during a count carries on from the amount shown, so the number never jumps back.
    _count.Kill();
    // Counting from 10 down to 4, the halfway step shows 7. A change to 12 at that point starts a
    // new count from 7 to 12, with a pulse.
    _count =
        tweens
            ->Value<double>(static_cast<double>(_previousAmount), static_cast<double>(current), kCountSeconds,
                            [this](const double& value) {
                                // Rounding to the nearest whole number lets each one show around
                                // its own value: 6.6 shows as 7, not 6.
                                _previousAmount = static_cast<int>(std::lround(value));
                                _amountValue.SetText(std::to_string(_previousAmount));
                            })
            .SetEase(Ease::Linear)
            .SetUnscaled()
            .SetOwner(*this)
            .OnComplete([this, current] {
                _previousAmount = current;
                _amountValue.SetText(std::to_string(current));
            });
}

CounterWellParts AddCounterWell(Node& parent, const std::string& name, const Theme& theme) {
    // The root keeps the fixed size and the container fills it. The counters pulse the container
    // alone, so the root's own scale does not change.
    RectTransform& root = AddRectChild(parent, name).SetSizeDelta({240, 66});
    kit::BarParts bar = kit::AddBar(root.GetNode(), "Container", theme, "", 0, "0");
    bar.rect.Stretch();
    RectOf(bar.value).Stretch(56, 0, 12, 0);
    Image& icon = kit::AddPicture(bar.rect.GetNode(), "Icon", "");
    // At 90 units the icon is taller than the 66-unit well, and it is shifted 30 units to the
    // left, so it stands out over the well's edge.
    RectOf(icon).Place({0, 0.5f}, {-30, 0}, {90, 90});
    return {root, bar.rect, icon, bar.value};
}

UIGameplayInventoryAmountElement& BuildGameplayInventoryAmountElement(Node& parent, const Theme& theme,
                                                                      const InventoryItemData& itemData) {
    CounterWellParts well = AddCounterWell(parent, "UIGameplayInventoryAmountElement", theme);
    return well.root.GetNode().AddComponent<UIGameplayInventoryAmountElement>(itemData, well.container,
                                                                              well.icon, well.value);
}

}  // namespace quorvane
