/*
 * Redraws the icon and the count from the token system's present state, on enabling and when the
 * amount changes.
 */
#include "ui/economy/ui_skip_it_indicator.h"

#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/economy/skip_it_system.h"

#include <fmt/format.h>

namespace quorvane {

void UISkipItIndicator::Inject(SkipItSystem& skipIt) {
    _skipIt = &skipIt;
    // If the component was enabled before this call, OnEnabled found no system to connect to, so
    // it is run again.
    if (IsActiveAndEnabled())
        OnEnabled();
}

void UISkipItIndicator::OnEnabled() {
    if (_skipIt != nullptr)
        _amountChanged = _skipIt->OnAmountChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UISkipItIndicator::Refresh() {
    // A missing system counts as holding none, which keeps the lines below from using a null
    // pointer.
    const bool held = _skipIt != nullptr && _skipIt->IsAvailable();
    _icon.SetSprite(held ? _skipIt->ItemData()->Icon().name : _rewardedVideoSprite);
    _count.GetNode().SetActive(held);
    if (held)
        _count.SetText(fmt::format("x{0}", _skipIt->Amount()));
}

}  // namespace quorvane
