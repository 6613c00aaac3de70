#pragma once
// The popup that opens the chests a purchase paid for: the chest's closed and open pictures, the reveal
// of what was drawn (one card, or several in a row), and a button to buy another at the alternative
// price while that purchase is available. Drawing and crediting are the chest opening's rules; the popup
// shows them. When it closes, the new cards it drew are announced one by one, each unlocked as its
// screen closes.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "meta/economy/chest_opening.h"
#include "meta/event_queue/queue_event.h"
#include "ui/popups/ui_base_popup.h"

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

// The menu's unlock screen of a unit card, queued at the head of its event queue; onClosed gets the
// card's guid.
class IUnitCardUnlockScreens {
  public:
    virtual ~IUnitCardUnlockScreens() = default;
    virtual void ShowUnitCardItemUnlock(const UnitCardItemData& card,
                                        std::function<void(const std::string&)> onClosed) = 0;
};

class UIRewardChest : public UIBasePopup {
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
        : UIBasePopup(parts.closeButton, parts.background),
          _parts(parts),
          _opening(cards, inventory, analytics),
          _unlockScreens(unlockScreens),
          _cohort(cohort) {}

    void SetChest(const ChestData& chestData);
    // Also while the popup is up: another opening starts from fresh reveals.
    void OpenChest(const ChestPurchaseHolder& chestPurchase);
    // Announces the waiting new cards before it completes, so that they come next in the queue.
    void ClosePopup() override;

    const std::vector<ChestRewardDisplayItem>& Shown() const { return _shown; }
    const ChestOpening& Opening() const { return _opening; }

  private:
    void ShowNextUnlock();

    Parts _parts;
    ChestOpening _opening;
    IUnitCardUnlockScreens& _unlockScreens;
    const CardPackVariantProvider* _cohort;
    std::vector<ChestRewardDisplayItem> _shown;
};

// Opens a chest popup for a purchase: prepared with the chest, opened with the queue's completion as its
// closing callback, then the opening runs.
class OpenHeroChestQueueEvent : public IQueueEvent {
  public:
    OpenHeroChestQueueEvent(UIRewardChest& uiRewardChest, ChestPurchaseHolder chestPurchase)
        : _uiRewardChest(uiRewardChest), _chestPurchase(std::move(chestPurchase)) {}
    void Execute(std::function<void()> onComplete) override;

  private:
    Handle<UIRewardChest> _uiRewardChest;
    ChestPurchaseHolder _chestPurchase;
};

}  // namespace quorvane
