#pragma once
// The slots of the shop page. Every slot shows a purchase through its slot look (ShopSlotData): a plain
// purchase, an offer that opens its popup, a timed offer bought in place, and the daily deals. A slot that
// has nothing left to sell deactivates, and a row hides once all of its slots have.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace quorvane {

class CardPackVariantProvider;
class DailyDealsSystem;
class Graphic;
class Image;
class InventoryItemData;
class Node;
class Offer;
class OfferData;
class OfferPopupRegistry;
class OfferSystem;
class PurchaseCountsTracker;
class PurchaseData;
class PurchaseSystem;
class Text;
class UIButtonClick;
class UIOfferTimeLeftView;
class UIPurchaseButton;
struct DailyDeal;

class UIBaseShopSlot : public Component {
  public:
    struct Parts {
        Text* title = nullptr;
        Text* description = nullptr;
        Image* icon = nullptr;
    };
    explicit UIBaseShopSlot(Parts parts) : _slot(parts) {}

    // Hides the slot, then tells its row.
    void Deactivate();
    Event<UIBaseShopSlot&> OnDeactivated;

  protected:
    Parts _slot;
};

class UIShopSlot : public UIBaseShopSlot {
  public:
    UIShopSlot(Parts parts, UIPurchaseButton& purchaseButton, const PurchaseData* purchase,
               PurchaseCountsTracker& counts)
        : UIBaseShopSlot(parts), _purchaseButton(purchaseButton), _purchase(purchase), _counts(counts) {}

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override { _registered.Disconnect(); }

  private:
    bool IsMaxReached() const;

    UIPurchaseButton& _purchaseButton;
    const PurchaseData* _purchase;
    PurchaseCountsTracker& _counts;
    Connection _registered;
};

// What an offer slot shows when the offer grants the item.
struct ShopOfferRewardVisual {
    const InventoryItemData* inventoryItemData = nullptr;
    Node* visual = nullptr;
};

// Opens the offer's popup; hidden while the offer is inactive.
class UIShopOfferSlot : public UIBaseShopSlot {
  public:
    struct Systems {
        OfferSystem& offers;
        OfferPopupRegistry& popups;
    };
    UIShopOfferSlot(Parts parts, UIButtonClick& button, const OfferData& data,
                    std::vector<ShopOfferRewardVisual> rewardVisuals, Systems systems)
        : UIBaseShopSlot(parts),
          _button(button),
          _data(data),
          _rewardVisuals(std::move(rewardVisuals)),
          _systems(systems) {}

    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    void Bind();
    void Open();

    UIButtonClick& _button;
    const OfferData& _data;
    std::vector<ShopOfferRewardVisual> _rewardVisuals;
    Systems _systems;
    Offer* _offer = nullptr;
    Connection _statusChanged;
    Connection _clicked;
};

// Sells a windowed offer in place, with its time left.
class UIShopTimedOfferSlot : public UIBaseShopSlot {
  public:
    UIShopTimedOfferSlot(Parts parts, const OfferData& data, UIPurchaseButton& purchaseButton,
                         UIOfferTimeLeftView* timeLeft, OfferSystem& offers, PurchaseSystem& purchases)
        : UIBaseShopSlot(parts),
          _data(data),
          _purchaseButton(purchaseButton),
          _timeLeft(timeLeft),
          _offers(offers),
          _purchases(purchases) {}

    void OnEnabled() override;

  private:
    const OfferData& _data;
    UIPurchaseButton& _purchaseButton;
    UIOfferTimeLeftView* _timeLeft;
    OfferSystem& _offers;
    PurchaseSystem& _purchases;
    Offer* _offer = nullptr;
    Connection _statusChanged;
};

class UIShopSlotsLayout : public Component {
  public:
    explicit UIShopSlotsLayout(std::vector<UIBaseShopSlot*> slots) : _slots(std::move(slots)) {}
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }
    int HiddenCount() const { return _hiddenCount; }

  private:
    void Check();

    std::vector<UIBaseShopSlot*> _slots;
    int _hiddenCount = 0;
    Connections _connections;
};

// One daily deal: its look, price, discount badge and sold-out state.
class UIDailyDealSlot : public UIBaseShopSlot {
  public:
    static constexpr float SOLD_OUT_ALPHA = 0.5f;
    static constexpr const char* COHORT_A_CARD_SUFFIX = " Card";
    static constexpr int COHORT_A_SHORTEN_MIN_WORDS = 3;

    struct DealParts {
        UIPurchaseButton& purchaseButton;
        Node* discountBadge = nullptr;
        Text* discountText = nullptr;
        Node* soldOutContainer = nullptr;
        std::vector<Graphic*> dimmed;  // half alpha when sold out
        bool showDiscount = true;
        std::string discountFormat = "-{0}%";
    };
    UIDailyDealSlot(Parts parts, DealParts deal, const CardPackVariantProvider& cohort)
        : UIBaseShopSlot(parts), _deal(std::move(deal)), _cohort(cohort) {}

    void Setup(const DailyDeal& deal);
    // The cohort A rule of card material titles.
    static std::string ShortenCardTitle(const std::string& title);

  private:
    DealParts _deal;
    const CardPackVariantProvider& _cohort;
    const PurchaseData* _purchase = nullptr;
};

class UIDailyDealsSection : public Component {
  public:
    UIDailyDealsSection(std::vector<UIDailyDealSlot*> slots, Text* timerText, DailyDealsSystem& deals,
                        std::string timerFormat = "Refreshes in {0}")
        : _slots(std::move(slots)),
          _timerText(timerText),
          _timerFormat(std::move(timerFormat)),
          _deals(deals) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void RefreshDeals();
    void RefreshTimer();

    std::vector<UIDailyDealSlot*> _slots;
    Text* _timerText;
    std::string _timerFormat;
    DailyDealsSystem& _deals;
    Connections _connections;
};

}  // namespace quorvane
