/*
 * Mirrors the placement hand as a row of card views. Adding or removing a card runs
 * UpdateCardPositions, which takes its targets from FanPlacements and glides the card roots there.
 * The vector gives the order from left to right, the map by upgrade finds the view to remove, and
 * the tween map holds each view's glide, so the three have to change together. Selection comes in
 * from the views and is passed on to the hand.
 */
#include "ui/board/ui_card_hand_holder.h"

#include "battle/board/building_placement_hand.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "ui/board/ui_card_hand_item.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

// The factory is moved out before _parts takes the rest, an order set by the member declarations.
// New views must therefore come from _uiCardHandItemTemplate, not from _parts.cardItemTemplate.
UICardHandHolder::UICardHandHolder(Parts parts, Layout layout, BuildingPlacementHand& buildingPlacementHand,
                                   const UnitCardSystem* unitCardSystem)
    : _uiCardHandItemTemplate(std::move(parts.cardItemTemplate)),
      _parts(std::move(parts)),
      _layout(layout),
      _repositionCurve(Curve::EaseInOut()),
      _buildingPlacementHand(buildingPlacementHand),
      _unitCardSystem(unitCardSystem) {}

void UICardHandHolder::OnEnabled() {
    _connections.Add(_buildingPlacementHand.OnBuildingAdded.Connect(
        [this](const BuildingCard& card) { OnBuildingAdded(card); }));
    _connections.Add(_buildingPlacementHand.OnBuildingRemoved.Connect(
        [this](const BuildingCard& card) { OnBuildingRemoved(card); }));
    // Cards already in the hand get their views here, and OnCardAdded fires once for all of them.
    const std::vector<BuildingCard> cards = _buildingPlacementHand.GetPendingBuildings();
    for (const BuildingCard& card : cards)
        CreateCardView(card);
    if (!cards.empty())
        OnCardAdded();
}

void UICardHandHolder::OnDisabled() {
    // Disconnected first, so no hand event can change the lists during the loop.
    _connections.Clear();
    for (UICardHandItem* view : _cardItems) {
        _cardTweens[view].Kill();
        DestroyView(*view);
    }
    _cardItems.clear();
    _cardItemByUpgrade.clear();
    _cardTweens.clear();
    _selectedCard = nullptr;
}

void UICardHandHolder::SetInteractable(bool interactable) {
    _parts.canvasGroup.SetInteractable(interactable);
    _parts.canvasGroup.SetBlocksRaycasts(interactable);
}

void UICardHandHolder::RelayLastCardSelling(Event<>& source) {
    _lastCardSellingRelay = source.Connect([this] { _onLastCardSelling(); });
}

void UICardHandHolder::CreateCardView(const BuildingCard& card) {
    UICardHandItem& view = _uiCardHandItemTemplate(_parts.spawnContainer);
    view.Construct(card, *this, _unitCardSystem);
    // Set before the layout runs, so the new card glides in from the spawn point.
    view.RootTransform().SetCanvasPosition(_parts.spawnPoint.CanvasPosition());
    _cardItems.push_back(&view);
    // The raw pointer stays valid as a key because the view shares ownership of the card.
    _cardItemByUpgrade[card.get()] = &view;
    UpdateCardPositions();
}

void UICardHandHolder::OnBuildingAdded(const BuildingCard& card) {
    CreateCardView(card);
    OnCardAdded();
}

void UICardHandHolder::OnBuildingRemoved(const BuildingCard& card) {
    const auto found = _cardItemByUpgrade.find(card.get());
    if (found == _cardItemByUpgrade.end())
        return;
    UICardHandItem* view = found->second;
    _cardItemByUpgrade.erase(found);
    _cardItems.erase(std::find(_cardItems.begin(), _cardItems.end(), view));
    _cardTweens[view].Kill();
    _cardTweens.erase(view);
    // The view is already out of the list, so the remaining cards close the gap.
    UpdateCardPositions();
    // Otherwise a later SetCardSelected would call Deselect on the destroyed view.
    if (_selectedCard == view)
        _selectedCard = nullptr;
    DestroyView(*view);
    OnCardRemoved();
}

void UICardHandHolder::DestroyView(UICardHandItem& view) {
    view.KillTween();
    view.Uninitialize();
    view.GetNode().Destroy();
}

void UICardHandHolder::SetCardSelected(UICardHandItem& view) {
    if (_selectedCard == &view)
        return;
    // Deselect comes back through SetCardDeselected, which clears both _selectedCard and the
    // hand's selection. The new card has to be set after that, or it would be lost.
    if (_selectedCard != nullptr)
        _selectedCard->Deselect();
    _selectedCard = &view;
    _buildingPlacementHand.SelectUpgrade(view.Upgrade());
    OnCardSelected();
}

void UICardHandHolder::SetCardDeselected(UICardHandItem& view) {
    // A view that is no longer the selected one must not clear another card's selection.
    if (_selectedCard != &view)
        return;
    _selectedCard = nullptr;
    _buildingPlacementHand.SelectUpgrade(nullptr);
}

void UICardHandHolder::SetCardDragged(bool isDragging) {
    if (_isDragging == isDragging)
        return;
    _isDragging = isDragging;
    OnCardDragging();
}

// Scales the current layout, not the authored one, so calls compound: 0.8 takes a width of 320 to
// 256, and a second 0.8 takes it to 204.8.
void UICardHandHolder::OverrideSettings(float cardWidthMultiplier, float cardHeightMultiplier) {
    _layout.cardWidth *= cardWidthMultiplier;
    _layout.cardHeight *= cardHeightMultiplier;
    UpdateCardPositions();
}

std::vector<UICardHandHolder::Placement> UICardHandHolder::FanPlacements(const Layout& layout, int count) {
    std::vector<Placement> placements;
    if (count <= 0)
        return placements;
    const float n = static_cast<float>(count);
    float spacing = 0;
    // A single card has no gap, and n - 1 would be a zero divisor.
    if (count >= 2) {
        spacing = layout.cardSpacing;
        // Cards that do not fit move closer: with the defaults, three need 960 - 20 = 940 of 900,
        // so the spacing becomes (900 - 960) / 2 = -30.
        if (layout.cardSpacing * (n - 1) + n * layout.cardWidth > layout.handWidth)
            spacing = (layout.handWidth - n * layout.cardWidth) / (n - 1);
    }
    const float width = spacing * (n - 1) + n * layout.cardWidth;
    // A small hand makes a flatter fan: two default cards span 630 of 900, which scales drop and
    // tilt by 0.7.
    const float fill = std::clamp(width / layout.handWidth, 0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        const float x =
            layout.cardWidth / 2 + (spacing + layout.cardWidth) * static_cast<float>(i) - width / 2;
        const float d = std::clamp(std::abs(x) / (layout.handWidth / 2), 0.0f, 1.0f);
        const float sign = x >= 0 ? 1.0f : -1.0f;
        // The drop grows with the square of the distance from the middle, the tilt in proportion
        // to it. Of three default cards, the outer ones sit at x = ±290, about 20.8 lower, tilted
        // by about 6.4 degrees on the left and -6.4 on the right.
        placements.push_back(
            {x, -d * d * layout.verticalCurve * fill, -sign * d * layout.maxRotationAngle * fill});
    }
    return placements;
}

void UICardHandHolder::UpdateCardPositions() {
    const std::vector<Placement> placements = FanPlacements(_layout, static_cast<int>(_cardItems.size()));
    auto* tweens = GetScene().Service<TweenRunner>();
    for (std::size_t i = 0; i < _cardItems.size(); ++i) {
        UICardHandItem& view = *_cardItems[i];
        RectTransform& root = view.RootTransform();
        root.SetSize({_layout.cardWidth, _layout.cardHeight});
        root.GetNode().SetSiblingIndex(static_cast<int>(i));
        TweenHandle& running = _cardTweens[&view];
        // The old glide has to end before a new one starts, or both would move the same root.
        running.Kill();
        const Placement& place = placements[i];
        // Without a tween runner the card takes its place at once.
        if (tweens == nullptr) {
            root.SetAnchoredPosition({place.x, place.y});
            root.SetRotation(place.tilt);
            continue;
        }
        Node& node = root.GetNode();
        Sequence& sequence = tweens->CreateSequence();
        sequence.Append(
            tweens->Move(node, {place.x, place.y, 0}, _layout.repositionDuration).SetEase(_repositionCurve));
        sequence.Join(
            tweens->Rotate(node, {0, 0, place.tilt}, _layout.repositionDuration).SetEase(_repositionCurve));
        sequence.SetUnscaled(true).SetTarget(node);
        running = sequence;
    }
}

}  // namespace quorvane
