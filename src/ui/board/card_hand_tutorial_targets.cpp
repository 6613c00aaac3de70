/*
 * Translates the card hand and the slot views into the plain records the tutorials read. The
 * events are the holder's own, passed on by reference, so a tutorial connects straight to the hand
 * and nothing is relayed by a second event.
 */
#include "ui/board/card_hand_tutorial_targets.h"

#include "battle/board/building_upgrade_runtime.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/scene/node.h"
#include "ui/board/building_slot_view.h"
#include "ui/board/ui_card_hand_holder.h"
#include "ui/board/ui_card_hand_item.h"

namespace quorvane {

Event<>& CardHandTutorialTargets::OnCardAdded() {
    return _holder.OnCardAdded;
}
Event<>& CardHandTutorialTargets::OnCardRemoved() {
    return _holder.OnCardRemoved;
}
Event<>& CardHandTutorialTargets::OnCardSelected() {
    return _holder.OnCardSelected;
}
Event<>& CardHandTutorialTargets::OnCardDragging() {
    return _holder.OnCardDragging;
}
bool CardHandTutorialTargets::IsDragging() const {
    return _holder.IsDragging();
}

// Builds a fresh list on each call. The entries point at the items' own transforms, so ask again
// after the hand changes instead of keeping them.
std::vector<TutorialHandCard> CardHandTutorialTargets::GetCardItems() const {
    std::vector<TutorialHandCard> cards;
    for (UICardHandItem* item : _holder.GetCardItems()) {
        // A card without an upgrade still gets an entry, with no building.
        const BaseBuildingData* building =
            item->Upgrade() != nullptr ? item->Upgrade()->UpgradeData().BaseBuildingData() : nullptr;
        cards.push_back({&item->RootTransform(), building});
    }
    return cards;
}

// Keeps the order of the given views, none of which may be null.
std::vector<TutorialSlotView> TutorialSlotViews(const std::vector<BuildingSlotView*>& slotViews) {
    std::vector<TutorialSlotView> views;
    for (BuildingSlotView* view : slotViews)
        views.push_back({&view->Slot(), &view->GetNode()});
    return views;
}

}  // namespace quorvane
