/*
 * Shows a held amount against a required one as text and bar fill, keeping the last fill for
 * reading back.
 */
#include "ui/cards/ui_collectible_amount_element.h"

#include "engine/widgets/text.h"

#include <fmt/format.h>

namespace quorvane {

void UICollectibleAmountElement::RefreshAmount(int currentAmount, int requiredAmount) {
    _bar.value.SetText(fmt::format("{}/{}", currentAmount, requiredAmount));
    // A requirement of zero or less fills the bar without dividing; 3 of 12 gives 0.25.
    _fill = requiredAmount > 0 ? static_cast<float>(currentAmount) / static_cast<float>(requiredAmount) : 1;
    kit::SetBarAmount(_bar, _fill);
}

void UICollectibleAmountElement::SetMaxLevel() {
    _bar.value.SetText(MAX_LEVEL_TEXT);
    _fill = 0;
    kit::SetBarAmount(_bar, 0);
}

const std::string& UICollectibleAmountElement::ShownText() const {
    return _bar.value.GetText();
}

}  // namespace quorvane
