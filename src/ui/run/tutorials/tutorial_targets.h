#pragma once
// What the in-battle tutorials point at and listen to, as the battle's views answer it: the card hand
// (its cards in hand order, each with its rectangle and its building card, and the moments a card comes,
// goes, is picked up or dragged), the board's slot views, and the project's tap mark.

#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class BaseBuildingData;
class BuildingSlot;
class Node;
class RectTransform;

struct TutorialHandCard {
    RectTransform* root = nullptr;
    const BaseBuildingData* building = nullptr;
};

class ITutorialCardHand {
  public:
    virtual ~ITutorialCardHand() = default;
    virtual Event<>& OnCardAdded() = 0;
    virtual Event<>& OnCardRemoved() = 0;
    virtual Event<>& OnCardSelected() = 0;
    virtual Event<>& OnCardDragging() = 0;
    virtual bool IsDragging() const = 0;
    virtual std::vector<TutorialHandCard> GetCardItems() const = 0;
};

// A slot of the board as its view shows it: the slot, and the view's node the pointer aims at.
struct TutorialSlotView {
    BuildingSlot* slot = nullptr;
    Node* transform = nullptr;
};

class ITutorialTap {
  public:
    virtual ~ITutorialTap() = default;
    // Follows the target with the mark turned by the angle, in degrees.
    virtual void Show(RectTransform& target, float angle) = 0;
    virtual void SetDistanceOffset(float distance) = 0;
    virtual void Hide() = 0;
};

}  // namespace quorvane
