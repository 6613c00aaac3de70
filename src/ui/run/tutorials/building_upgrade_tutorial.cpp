/*
 * Teaches merging in two steps, using the upgrade offer and then the card hand. The presenter
 * waits for the offer of the required wave, locks its items and starts the delayed lesson; the
 * view unlocks them when enabled and points at the matching item. Taking that item hides the tap
 * hint, the next card added to the hand starts the drag pointer, and a card leaving the hand
 * completes the lesson. Item, card and slot are matched by the address of the same building data.
 */
#include "ui/run/tutorials/building_upgrade_tutorial.h"

#include "battle/board/building_slot.h"
#include "battle/buildings/base_building.h"
#include "battle/waves/wave_system.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "meta/stages/stage_system.h"
#include "ui/run/tutorials/ui_drag_pointer.h"
#include "ui/run/upgrades/ui_upgrade_item.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"

namespace quorvane {
namespace {

constexpr float kTapDistance = 150;

// The cast yields null for an upgrade of another kind, so only upgrades that add a building can
// match. A null target matches nothing.
bool Teaches(const UIUpgradeItem& item, const BaseBuildingData* target) {
    const auto* add = dynamic_cast<const AddBuildingUpgrade*>(item.Upgrade());
    return add != nullptr && target != nullptr && add->BaseBuildingData() == target;
}

}  // namespace

// Returns the first slot holding the taught building, or null. The pointer leads into
// _parts.buildingSlotViews, so it is valid only while that vector is unchanged.
const TutorialSlotView* UIBuildingUpgradeGameplayTutorialView::TargetSlot() const {
    for (const TutorialSlotView& view : _parts.buildingSlotViews)
        if (view.slot != nullptr && view.slot->Building() != nullptr &&
            &view.slot->Building()->BuildingData() == _parts.targetBuildingData)
            return &view;
    return nullptr;
}

void UIBuildingUpgradeGameplayTutorialView::OnEnabled() {
    UIUpgradeItem* target = nullptr;
    for (UIUpgradeItem* item : _parts.upgradesPanel.UIUpgradeItems()) {
        // Undoes the lock the presenter set when the offer appeared. It covers every item and
        // comes before the early return below, or an offer with nothing to teach would stay
        // locked.
        item->SetInteractable(true);
        // The first match wins: if items 1 and 2 both add the building, item 1 is pointed at, yet
        // both can be chosen.
        if (target == nullptr && Teaches(*item, _parts.targetBuildingData))
            target = item;
    }
    // Nothing to teach: the offer stays free and the lesson waits for a later battle.
    if (target == nullptr || TargetSlot() == nullptr) {
        _parts.backgroundContainer.SetActive(false);
        // Closes rather than completes, so OnTutorialCompleted is not raised and the guid is not
        // recorded.
        CloseTutorial();
        return;
    }
    _parts.backgroundContainer.SetActive(true);
    // Kept apart from _hand because it is dropped after the first added card, while the other hand
    // events are needed until the end.
    _cardAdded = _parts.cardHandHolder.OnCardAdded().Connect([this] { OnCardAdded(); });
    _hand += _parts.cardHandHolder.OnCardRemoved().Connect([this] { OnCardRemoved(); });
    _hand += _parts.cardHandHolder.OnCardSelected().Connect([this] { UpdateSlotStates(); });
    _hand += _parts.cardHandHolder.OnCardDragging().Connect([this] { UpdateDragPointer(); });
    _itemSelected =
        target->OnUpgradeSelected.Connect([this](UIUpgradeItem& item) { OnUpgradeSelected(item); });
    if (_parts.tutorialTap != nullptr) {
        _parts.tutorialTap->Show(*target->GetNode().GetComponent<RectTransform>(), 0);
        _parts.tutorialTap->SetDistanceOffset(kTapDistance);
    }
}

// Also runs after an early close, when nothing was connected or shown, so each step here must
// tolerate having nothing to undo.
void UIBuildingUpgradeGameplayTutorialView::OnDisabled() {
    _hand.Clear();
    _cardAdded.Disconnect();
    _itemSelected.Disconnect();
    _parts.dragPointer.StopTracking();
    if (_parts.tutorialTap != nullptr)
        _parts.tutorialTap->Hide();
}

void UIBuildingUpgradeGameplayTutorialView::OnUpgradeSelected(UIUpgradeItem&) {
    _itemSelected.Disconnect();
    _parts.backgroundContainer.SetActive(false);
    if (_parts.tutorialTap != nullptr)
        _parts.tutorialTap->Hide();
}

// Runs once, for the first card added after the view was enabled. It searches the whole hand
// rather than relying on the card's position, and remembers both ends of the drag so that the
// pointer can be restarted later.
void UIBuildingUpgradeGameplayTutorialView::OnCardAdded() {
    _cardAdded.Disconnect();
    const TutorialSlotView* slot = TargetSlot();
    for (const TutorialHandCard& card : _parts.cardHandHolder.GetCardItems())
        if (card.building == _parts.targetBuildingData && card.root != nullptr && slot != nullptr) {
            _startRectTransform = card.root;
            _endWorldTransform = slot->transform;
            UpdateDragPointer();
            return;
        }
}

// Called on each card selection. Locked slots keep their state and slots with the taught building
// stay usable; the rest, empty ones included, are disabled, which leaves merging as the move on
// offer.
void UIBuildingUpgradeGameplayTutorialView::UpdateSlotStates() {
    for (const TutorialSlotView& view : _parts.buildingSlotViews) {
        BuildingSlot* slot = view.slot;
        if (slot == nullptr || slot->IsLocked())
            continue;
        if (slot->Building() != nullptr && &slot->Building()->BuildingData() == _parts.targetBuildingData)
            continue;
        slot->SetState(BuildingSlotState::DISABLED);
    }
}

// The pointer gives way while the player drags and returns when a drag ends without the card
// leaving the hand. Until OnCardAdded has set both ends there is nothing to track.
void UIBuildingUpgradeGameplayTutorialView::UpdateDragPointer() {
    if (_parts.cardHandHolder.IsDragging())
        _parts.dragPointer.StopTracking();
    else if (_startRectTransform != nullptr && _endWorldTransform != nullptr)
        _parts.dragPointer.StartTracking(*_startRectTransform, *_endWorldTransform);
}

void UIBuildingUpgradeGameplayTutorialView::OnCardRemoved() {
    // Dropping the hand events first keeps a later removal from completing the lesson twice.
    _hand.Clear();
    _parts.dragPointer.StopTracking();
    CompleteTutorial();
}

// Subscribes only in the normal mode at stage index 0; elsewhere the presenter stays idle for the
// whole battle.
void BuildingUpgradeGameplayTutorialPresenter::Initialize() {
    if (_stageSystem.CurrentModeType() != StageModeType::NORMAL ||
        _stageSystem.SelectedStageIndex() != REQUIRED_STAGE_INDEX)
        return;
    _spawned = _upgradesPanel.OnUpgradesSpawned.Connect([this] {
        // Offers in other waves keep the subscription: one at wave index 0 is passed over, and the
        // first at index 1 is used.
        if (_waveSystem.WaveIndex() != REQUIRED_WAVE_INDEX)
            return;
        // Dropped before CanStart is asked, so an offer refused in debug mode is not followed by
        // another attempt in this battle.
        _spawned.Disconnect();
        // The offer is held still only for a lesson that will show.
        if (!CanStart())
            return;
        // Holds the choice during the start delay; otherwise the player could take an item before
        // the view has subscribed to it.
        for (UIUpgradeItem* item : _upgradesPanel.UIUpgradeItems())
            item->SetInteractable(false);
        StartTutorial();
    });
}

// Hides the base version, so it must call it: that is where a pending delayed start is killed.
void BuildingUpgradeGameplayTutorialPresenter::OnDestroyed() {
    _spawned.Disconnect();
    BaseGameplayTutorialPresenter::OnDestroyed();
}

}  // namespace quorvane
