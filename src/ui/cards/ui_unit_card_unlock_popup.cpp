/*
 * Fills the inherited card view with a newly unlocked card and plays its staged reveal. SetItem
 * stores the data and the callback, tints the glow and starts the sequence; OnHide stops it and
 * passes both stored members to CallClosedOnce. The item data is kept as a bare pointer, so it
 * must live until the popup is hidden.
 */
#include "ui/cards/ui_unit_card_unlock_popup.h"

#include "defs/items/rarity.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "ui/cards/card_sounds.h"

namespace quorvane {

void UIUnitCardUnlockPopup::SetItem(const UnitCardItemData& itemData, OnClosed onClosed) {
    _itemData = &itemData;
    _onClosed = std::move(onClosed);
    if (UnitCardItem* item = CollectibleSystem().GetItemByGuid(itemData.Guid()))
        UIUnitCardInfoPopup::SetItem(*item);
    if (_animation.cardGlowShadow != nullptr)
        if (const RarityData* rarity = GetRarityConfig().GetRarityData(itemData.Rarity()))
            _animation.cardGlowShadow->SetColor(rarity->GetColor());
    PlayAppearAnimation();
}

void UIUnitCardUnlockPopup::PlayAppearAnimation() {
    // Read on the first play and kept, because the sequence moves this container: after an
    // interrupted run its position could be a halfway one, and the card would settle there.
    if (!_titleCardTargetPosition)
        _titleCardTargetPosition = _animation.titleCardContainer.AnchoredPosition();
    CardUnlockStages stages{
        _animation.titleCardContainer,
        _animation.titleContainer,
        _animation.titleLineImage,
        _animation.cardIconContainer,
        _animation.confettiContainer,
        {&_animation.descriptionContainer, &_animation.rarityBadgeContainer, &_animation.statsContainer}};
    CardUnlockTimings timings;
    timings.appearDelay = CARD_APPEAR_DELAY;
    timings.appearDuration = CARD_APPEAR_DURATION;
    timings.lineFillDelay = LINE_FILL_DELAY;
    timings.lineFillDuration = LINE_FILL_DURATION;
    timings.moveDelay = CONTAINER_MOVE_DELAY;
    timings.moveDuration = CONTAINER_MOVE_DURATION;
    timings.detailDuration = STATS_APPEAR_DURATION;
    _appearSequence.Play(*this, stages, *_titleCardTargetPosition, timings,
                         [this](const char* stage) { PlayCardUnlockStageSound(*this, stage); });
}

void UIUnitCardUnlockPopup::OnHide() {
    UIUnitCardInfoPopup::OnHide();
    // Killed before the closing callback, since the stage lambda holds this popup and would go on
    // playing sounds after it closed.
    _appearSequence.Kill();
    CallClosedOnce(_onClosed, _itemData);
}

}  // namespace quorvane
