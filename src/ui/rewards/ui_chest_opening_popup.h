#pragma once
// The base of the chest popup and the card-pack popup: the chest opening's rule draws and credits, and the
// new cards drawn are announced when the popup closes, one at a time, each unlocked as its screen closes.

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

// The menu's unlock screen of a unit card, queued at the head of its event queue; onClosed gets the
// card's guid.
class IUnitCardUnlockScreens {
  public:
    virtual ~IUnitCardUnlockScreens() = default;
    virtual void ShowUnitCardItemUnlock(const UnitCardItemData& card,
                                        std::function<void(const std::string&)> onClosed) = 0;
};

// What the chest popup and the card-pack popup share: the opening rule, which draws and credits, the
// button of the chest's secondary purchase, and the announcements of the new cards drawn, made when the
// popup closes, one at a time, each card unlocked as its screen closes.
class UIChestOpeningPopup : public UIBasePopup {
  public:
    // Without a cohort source the player counts as outside cohort A.
    UIChestOpeningPopup(UIButtonClick& closeButton, Image* background, UIPurchaseButton* secondaryPurchase,
                        ChestCards& cards, InventorySystem& inventory, EconomyAnalytics& analytics,
                        IUnitCardUnlockScreens& unlockScreens, const CardPackVariantProvider* cohort)
        : UIBasePopup(closeButton, background),
          _secondaryPurchase(secondaryPurchase),
          _opening(cards, inventory, analytics),
          _unlockScreens(unlockScreens),
          _cohort(cohort) {}

    // Announces the waiting new cards before it completes, so that they come next in the queue.
    void ClosePopup() override;
    // Prepared with the purchase's chest, opened with the closing callback, then the opening runs.
    void OpenPurchase(const ChestPurchaseHolder& purchase, std::function<void()> onClosed);

    const std::vector<ChestRewardDisplayItem>& Shown() const { return _shown; }
    const ChestOpening& Opening() const { return _opening; }

  protected:
    virtual void Prepare(const ChestData& chest) = 0;
    virtual void Open(const ChestPurchaseHolder& purchase) = 0;

    // The chest's secondary purchase, on its button.
    void BindSecondaryPurchase(const ChestData& chest);
    // Draws and credits every chest of the purchase; what was drawn is then Shown().
    const std::vector<ChestRewardDisplayItem>& Draw(const ChestPurchaseHolder& purchase);
    // The secondary purchase's button shows while that purchase can be made.
    void RefreshSecondaryPurchase();

  private:
    void ShowNextUnlock();

    UIPurchaseButton* _secondaryPurchase;
    ChestOpening _opening;
    IUnitCardUnlockScreens& _unlockScreens;
    const CardPackVariantProvider* _cohort;
    std::vector<ChestRewardDisplayItem> _shown;
};

// Opens a chest popup for a purchase through OpenPurchase, with the queue's completion as its closing
// callback; without the popup or a chest it completes at once.
class OpenChestPopupQueueEvent : public IQueueEvent {
  public:
    OpenChestPopupQueueEvent(UIChestOpeningPopup& popup, ChestPurchaseHolder chestPurchase)
        : _popup(popup), _chestPurchase(std::move(chestPurchase)) {}
    void Execute(std::function<void()> onComplete) override;

  private:
    Handle<UIChestOpeningPopup> _popup;
    ChestPurchaseHolder _chestPurchase;
};

}  // namespace quorvane
