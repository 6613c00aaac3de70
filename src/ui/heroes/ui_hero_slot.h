#pragma once
// One hero slot of the hero page: the hero standing in it, or, when empty, an offer to pick a hero for
// it, a place for the hero waiting for a slot, or a lock while the player has fewer heroes than slots.
// The row of slots refreshes them each time it is shown, and leaving the row abandons a selection.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <vector>

namespace quorvane {

class HeroConfig;
class HeroItem;
class HeroSystem;
class Image;
class InventoryItem;
class Node;
class RarityConfig;
class Text;
class UIButtonClick;
class UICollectibleAmountElement;
class UIHeroUnitCardNewAlert;
class UIMenuSceneNavigation;

class UIHeroSlot : public Component {
  public:
    struct Parts {
        UIButtonClick& slotConfirmButton;
        UIButtonClick& heroSelectionButton;
        UIButtonClick& heroOpenButton;
        Node& pendingOverlay;
        Node& selectingOverlay;
        Node& lockedOverlay;
        Node& activatedContainer;
        Image& frameImage;
        Image& itemImage;
        Text& titleValue;
        Text& levelValue;
        UICollectibleAmountElement& collectibleAmount;
        Node& selectMark;
        Node& alertMark;
        UIHeroUnitCardNewAlert& unitCardNewAlert;
    };
    struct Systems {
        HeroSystem& heroSystem;
        const HeroConfig& heroConfig;
        const RarityConfig& rarityConfig;
        UIMenuSceneNavigation& menuSceneNavigation;
    };

    UIHeroSlot(Parts parts, Systems systems) : _parts(parts), _systems(systems) {}

    void ConfigureSlotByIndex(int slotIndex);
    void RefreshView();
    HeroItem* GetHeroItem() const { return _heroItem; }
    int SlotIndex() const { return _slotIndex; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void SetupHero();
    void SubscribeHero();
    void UnsubscribeHero();
    void ShowOnly(Node& overlay);
    void RefreshLevel();
    void RefreshAmount();
    void OnSelectingSlot();
    void OnSelectingCanceled();
    void OnConfirm();
    void OnOpen();

    Parts _parts;
    Systems _systems;
    HeroItem* _heroItem = nullptr;
    InventoryItem* _materialItem = nullptr;
    int _slotIndex = 0;
    bool _isSubscribed = false;
    Connections _connections;
    Connections _heroConnections;
};

// The row of slots, in slot order.
class UIHeroSlotView : public Component {
  public:
    UIHeroSlotView(std::vector<UIHeroSlot*> heroSlots, HeroSystem& heroSystem)
        : _heroSlots(std::move(heroSlots)), _heroSystem(heroSystem) {}

    // After every refresh of the row; the tutorials wait for it.
    Event<> OnInitialized;
    const std::vector<UIHeroSlot*>& HeroSlots() const { return _heroSlots; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    std::vector<UIHeroSlot*> _heroSlots;
    HeroSystem& _heroSystem;
};

}  // namespace quorvane
