#pragma once
// The button of any purchase: its price (or the skip-it mark for a video purchase while a token is held),
// its cooldown while every slot waits, how many purchases are left, and the badge while it can be taken.
// A click pays through the purchase's provider; what it grants flies from this button.
//
// The component sits on a node that holds both the button and the cooldown container, because the
// button itself hides while every slot cools down.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class BasePurchaseProvider;
class Image;
class Node;
class PurchaseCountsTracker;
class PurchaseData;
class PurchaseSystem;
class RectTransform;
class SkipItSystem;
class Text;
class UIButtonClick;
class UIRewardFloating;
class UIRewardFloatingText;
class VantorAnalyticsEvents;

class UIPurchaseButton : public Component {
  public:
    struct Parts {
        UIButtonClick& button;
        Text& priceText;
        Image* background = nullptr;
        Image* priceIcon = nullptr;
        Node* skipItMark = nullptr;
        Node* cooldownContainer = nullptr;
        Text* cooldownText = nullptr;
        Node* purchasesLeftContainer = nullptr;
        Text* purchasesLeftText = nullptr;
        RectTransform* rewardSourceContainer = nullptr;
        Node* alertMark = nullptr;
        // A button placed with its purchase binds itself when created.
        const PurchaseData* purchase = nullptr;
        bool skipImpression = false;
    };

    struct Systems {
        PurchaseSystem& purchases;
        PurchaseCountsTracker& counts;
        SkipItSystem& skipIts;
        VantorAnalyticsEvents& analytics;
        UIRewardFloating* floating = nullptr;
        UIRewardFloatingText* floatingText = nullptr;
    };

    UIPurchaseButton(Parts parts, Systems systems) : _parts(parts), _systems(systems) {}

    void Initialize(const PurchaseData& purchase);

    const PurchaseData* GetPurchaseData() const { return _parts.purchase; }
    bool IsAvailable() const;

    // The authored callbacks of a purchase that went through.
    Event<> OnPurchaseSuccessful;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Subscribe();
    void Unsubscribe();
    void RefreshAll();
    void RefreshState(bool available);
    void RefreshIcons();
    void RefreshPriceText();
    void RefreshCooldown();
    void RefreshCooldownText();
    void RefreshPurchasesLeft();
    void ReportImpression();
    void Click();

    Parts _parts;
    Systems _systems;
    BasePurchaseProvider* _provider = nullptr;
    bool _severalSlots = false;
    bool _impressionReported = false;
    Connections _connections;
};

}  // namespace quorvane
