#pragma once
// The popup that opens the chests a purchase paid for: the chest's closed and open pictures, the reveal
// of what was drawn (one card, or several in a row), and a button to buy another at the alternative
// price while that purchase is available. Drawing and crediting are the chest opening's rules; the popup
// shows them. When it closes, the new cards it drew are announced one by one, each unlocked as its
// screen closes.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "meta/economy/chest_opening.h"
#include "ui/rewards/ui_chest_opening_popup.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class CardPackVariantProvider;
class Image;
class UIPurchaseButton;

// A reveal of drawn cards; the single and the multiple reveal come with the shop.
class IChestReveal {
  public:
    virtual ~IChestReveal() = default;
    virtual void ResetView() = 0;
    virtual void OpenChest(const std::vector<ChestRewardDisplayItem>& items) = 0;
};

class UIRewardChest : public UIChestOpeningPopup {
  public:
    struct Parts {
        UIButtonClick& closeButton;
        Image* background = nullptr;
        Image& closedImage;
        Image& openImage;
        IChestReveal& single;
        IChestReveal& multiple;
        UIPurchaseButton* secondaryPurchase = nullptr;
    };

    // Without a cohort source the player counts as outside cohort A.
    UIRewardChest(Parts parts, ChestCards& cards, InventorySystem& inventory, EconomyAnalytics& analytics,
                  IUnitCardUnlockScreens& unlockScreens, const CardPackVariantProvider* cohort = nullptr)
        : UIChestOpeningPopup(parts.closeButton, parts.background, parts.secondaryPurchase, cards, inventory,
                              analytics, unlockScreens, cohort),
          _parts(parts) {}

    void SetChest(const ChestData& chestData);
    // Also while the popup is up: another opening starts from fresh reveals.
    void OpenChest(const ChestPurchaseHolder& chestPurchase);

  protected:
    void Prepare(const ChestData& chest) override { SetChest(chest); }
    void Open(const ChestPurchaseHolder& purchase) override { OpenChest(purchase); }

  private:
    Parts _parts;
};

class OpenHeroChestQueueEvent : public OpenChestPopupQueueEvent {
  public:
    OpenHeroChestQueueEvent(UIRewardChest& uiRewardChest, ChestPurchaseHolder chestPurchase)
        : OpenChestPopupQueueEvent(uiRewardChest, std::move(chestPurchase)) {}
};

}  // namespace quorvane
