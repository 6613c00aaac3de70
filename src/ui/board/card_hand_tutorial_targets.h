#pragma once
// The board's views as the in-battle tutorials see them: the fanned hand's cards, each with its rectangle
// and the building it would place, and the hand's moments relayed as they happen; and the slot views with
// the slots they show.

#include "ui/run/tutorials/tutorial_targets.h"

#include <vector>

namespace quorvane {

class BuildingSlotView;
class UICardHandHolder;

class CardHandTutorialTargets final : public ITutorialCardHand {
  public:
    explicit CardHandTutorialTargets(UICardHandHolder& holder) : _holder(holder) {}

    Event<>& OnCardAdded() override;
    Event<>& OnCardRemoved() override;
    Event<>& OnCardSelected() override;
    Event<>& OnCardDragging() override;
    bool IsDragging() const override;
    std::vector<TutorialHandCard> GetCardItems() const override;

  private:
    UICardHandHolder& _holder;
};

std::vector<TutorialSlotView> TutorialSlotViews(const std::vector<BuildingSlotView*>& slotViews);

}  // namespace quorvane
