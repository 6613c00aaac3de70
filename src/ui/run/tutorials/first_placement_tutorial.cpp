/*
 * Leads the player through emptying the hand, one card at a time. The presenter waits for the
 * first card and starts the view if the wave is right; the view then points from the front card to
 * a free slot and picks both again after each removal. The lesson completes when no card is left.
 */
#include "ui/run/tutorials/first_placement_tutorial.h"

#include "battle/board/building_slot.h"
#include "battle/waves/wave_system.h"
#include "meta/stages/stage_system.h"
#include "ui/run/tutorials/ui_drag_pointer.h"

namespace quorvane {

void UIFirstPlacementGameplayTutorialView::OnEnabled() {
    _connections.Clear();
    _connections += _uiCardHandHolder.OnCardRemoved().Connect([this] { UpdateCardHand(); });
    _connections += _uiCardHandHolder.OnCardDragging().Connect([this] { UpdateDragPointer(); });
    // Cards already in the hand raise no event here, so the first target has to be chosen
    // directly.
    UpdateCardHand();
}

void UIFirstPlacementGameplayTutorialView::OnDisabled() {
    _connections.Clear();
    _uiDragPointer.StopTracking();
}

void UIFirstPlacementGameplayTutorialView::UpdateCardHand() {
    const std::vector<TutorialHandCard> cards = _uiCardHandHolder.GetCardItems();
    // With two cards, the first removal moves the pointer to the remaining card and the second one
    // ends the lesson here.
    if (cards.empty()) {
        _uiDragPointer.StopTracking();
        CompleteTutorial();
        return;
    }
    _startRectTransform = cards.front().root;
    // Reset before the search, so a slot filled since the last call is not kept as the target. If
    // none is free it stays null and no tracking is started.
    _endWorldTransform = nullptr;
    for (const TutorialSlotView& view : _slotViews)
        if (view.slot != nullptr && view.slot->Building() == nullptr) {
            _endWorldTransform = view.transform;
            break;
        }
    UpdateDragPointer();
}

// Hides the pointer during a drag and shows it again when a card is dropped back into the hand.
void UIFirstPlacementGameplayTutorialView::UpdateDragPointer() {
    if (_uiCardHandHolder.IsDragging())
        _uiDragPointer.StopTracking();
    else if (_startRectTransform != nullptr && _endWorldTransform != nullptr)
        _uiDragPointer.StartTracking(*_startRectTransform, *_endWorldTransform);
}

void FirstPlacementGameplayTutorialPresenter::Initialize() {
    if (_stageSystem.CurrentModeType() != StageModeType::NORMAL ||
        _stageSystem.SelectedStageIndex() != REQUIRED_STAGE_INDEX)
        return;
    _cardAdded = _cardHand.OnCardAdded().Connect([this] {
        // Disconnected before the wave check, so only the first card counts: if it arrives at wave
        // index 1, the lesson does not start in this battle.
        _cardAdded.Disconnect();
        if (_waveSystem.WaveIndex() == REQUIRED_WAVE_INDEX)
            StartTutorial();
    });
}

void FirstPlacementGameplayTutorialPresenter::OnDestroyed() {
    _cardAdded.Disconnect();
    BaseGameplayTutorialPresenter::OnDestroyed();
}

}  // namespace quorvane
