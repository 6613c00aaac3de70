#pragma once
// The hand's cards on screen: one card view per card of the board's hand, laid out as a fan at the bottom
// of the screen, the outer cards tilted and lower. It keeps which view is picked up and whether one is
// being dragged, tells the hand at once when the selection changes (while the card's animation still
// runs), and lets the placement state switch the whole hand on and off.

#include "battle/run/gameplay_scene_navigation.h"
#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quorvane {

class BuildingPlacementHand;
class BuildingUpgradeRuntime;
class CanvasGroup;
class Node;
class RectTransform;
class UICardHandItem;
class UnitCardSystem;

class UICardHandHolder : public Component, public ICardHandHolder {
  public:
    // Makes a new card view under the given parent: the scene's card template.
    using CardViewFactory = std::function<UICardHandItem&(Node& parent)>;

    struct Layout {
        float handWidth = 900;
        float cardWidth = 320;
        float cardHeight = 550;
        float cardSpacing = -10;
        float maxRotationAngle = 10;
        float verticalCurve = 50;
        float repositionDuration = 0.3f;
    };
    struct Parts {
        CanvasGroup& canvasGroup;
        Node& spawnContainer;
        RectTransform& spawnPoint;
        CardViewFactory cardItemTemplate;
    };

    UICardHandHolder(Parts parts, Layout layout, BuildingPlacementHand& buildingPlacementHand,
                     const UnitCardSystem* unitCardSystem);

    Event<> OnCardAdded, OnCardRemoved, OnCardSelected, OnCardDragging;

    void OnEnabled() override;
    void OnDisabled() override;

    // ICardHandHolder. The placement state's switch; the sale of the last card comes from the sell system.
    void SetInteractable(bool interactable) override;
    Event<>& OnLastCardSelling() override { return _onLastCardSelling; }
    // The sell system's announcement relayed to the placement state.
    void RelayLastCardSelling(Event<>& source);

    std::vector<UICardHandItem*> GetCardItems() const { return _cardItems; }
    UICardHandItem* SelectedCard() const { return _selectedCard; }
    bool IsDragging() const { return _isDragging; }
    void SetCardSelected(UICardHandItem& view);
    void SetCardDeselected(UICardHandItem& view);
    void SetCardDragged(bool isDragging);
    void OverrideSettings(float cardWidthMultiplier, float cardHeightMultiplier);
    const Layout& GetLayout() const { return _layout; }

    // Where the fan puts card i of n: x, y and the tilt in degrees.
    struct Placement {
        float x = 0, y = 0, tilt = 0;
    };
    static std::vector<Placement> FanPlacements(const Layout& layout, int count);

  private:
    void CreateCardView(const std::shared_ptr<BuildingUpgradeRuntime>& card);
    void OnBuildingAdded(const std::shared_ptr<BuildingUpgradeRuntime>& card);
    void OnBuildingRemoved(const std::shared_ptr<BuildingUpgradeRuntime>& card);
    void DestroyView(UICardHandItem& view);
    void UpdateCardPositions();

    CardViewFactory _uiCardHandItemTemplate;
    Parts _parts;
    Layout _layout;
    Curve _repositionCurve;
    std::vector<UICardHandItem*> _cardItems;
    std::map<const BuildingUpgradeRuntime*, UICardHandItem*> _cardItemByUpgrade;
    std::map<UICardHandItem*, TweenHandle> _cardTweens;
    BuildingPlacementHand& _buildingPlacementHand;
    const UnitCardSystem* _unitCardSystem;
    UICardHandItem* _selectedCard = nullptr;
    bool _isDragging = false;
    Event<> _onLastCardSelling;
    Connections _connections;
    Connection _lastCardSellingRelay;
};

}  // namespace quorvane
