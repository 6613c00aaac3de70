#pragma once
// The first stage's first lesson: drag a card of the hand onto a free slot. It starts when the first card
// reaches the hand, in the stage's first wave only, and ends when the hand is empty.

#include "engine/base/event.h"
#include "ui/run/tutorials/base_gameplay_tutorial_presenter.h"
#include "ui/run/tutorials/tutorial_targets.h"
#include "ui/run/tutorials/ui_base_gameplay_tutorial_view.h"

#include <vector>

namespace quorvane {

class StageSystem;
class UIDragPointer;
class WaveSystem;

class UIFirstPlacementGameplayTutorialView : public UIBaseGameplayTutorialView {
  public:
    UIFirstPlacementGameplayTutorialView(std::vector<TutorialSlotView> slotViews,
                                         ITutorialCardHand& cardHandHolder, UIDragPointer& dragPointer)
        : _slotViews(std::move(slotViews)), _uiCardHandHolder(cardHandHolder), _uiDragPointer(dragPointer) {}

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void UpdateCardHand();
    void UpdateDragPointer();

    std::vector<TutorialSlotView> _slotViews;
    ITutorialCardHand& _uiCardHandHolder;
    UIDragPointer& _uiDragPointer;
    RectTransform* _startRectTransform = nullptr;
    Node* _endWorldTransform = nullptr;
    Connections _connections;
};

class FirstPlacementGameplayTutorialPresenter : public BaseGameplayTutorialPresenter {
  public:
    static constexpr int REQUIRED_STAGE_INDEX = 0;
    static constexpr int REQUIRED_WAVE_INDEX = 0;

    FirstPlacementGameplayTutorialPresenter(Settings settings, UIFirstPlacementGameplayTutorialView& view,
                                            ITutorialCardHand& cardHand, StageSystem& stageSystem,
                                            WaveSystem& waveSystem)
        : BaseGameplayTutorialPresenter(std::move(settings), view),
          _cardHand(cardHand),
          _stageSystem(stageSystem),
          _waveSystem(waveSystem) {}

    void Initialize() override;
    void OnDestroyed() override;

  private:
    ITutorialCardHand& _cardHand;
    StageSystem& _stageSystem;
    WaveSystem& _waveSystem;
    Connection _cardAdded;
};

}  // namespace quorvane
