#pragma once
// The mystery card shop on screen: five face-down cards over a dimmed battle. A tap on a card pays one
// shop card and turns it over; once the shop cards are spent the Close button grows in, the other cards
// may offer one more card for a rewarded video (once per opening), and the reroll button may turn the
// bought cards again. Close claims every bought card into the hand and calls back. The battle is paused
// from showing to hiding, and every animation runs in real time.
//
// A card won by video counts as bought the moment the reward arrives, so closing during its turn keeps
// it. When no card is left to draw, a face-down card cannot be bought and Close is offered at once.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <vector>

namespace quorvane {

class IRewardedAds;
class IRewardedAnalytics;
class ISkipIts;
class InventoryItem;
class MysteryCardShopSystem;
class Node;
class Text;
class UIButtonClick;
class UIMysteryCardShopItem;

class UIMysteryCardShopPanel : public Component {
  public:
    static constexpr float CLAIM_BUTTON_APPEAR_DURATION = 0.6f;
    static constexpr const char* RV_CARD_NAME = "mystery_shop_card";

    using ItemFactory = std::function<UIMysteryCardShopItem&(Node& container)>;

    struct Parts {
        ItemFactory itemPrefab;
        std::vector<Node*> cardContainers;
        UIButtonClick& closeButton;
        Text* tipText = nullptr;
        // The shop cards held.
        Text* balanceText = nullptr;
    };

    explicit UIMysteryCardShopPanel(Parts parts) : _parts(std::move(parts)) {}

    Event<> OnRerollStateChanged;
    // Raised once the panel is on screen with its cards.
    Event<> OnOpened;

    void Inject(MysteryCardShopSystem& shop) { _shop = &shop; }
    // What the video card is paid and reported with; without them no card is offered for a video.
    void InjectRewarded(IRewardedAds& ads, IRewardedAnalytics& analytics, ISkipIts& skipIts);

    void Open(std::function<void()> onClosed);
    void Close();
    bool IsOpen() const;

    bool CanReroll() const;
    bool IsAnyCardFlipping() const;
    void RerollRevealedCards();

    const std::vector<UIMysteryCardShopItem*>& CardItems() const { return _cardItems; }
    bool IsRvModeActive() const { return _rvModeActive; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    void CreateCards();
    void DestroyCards();
    void OnCardClicked(UIMysteryCardShopItem& item);
    void OnCardRvClicked(UIMysteryCardShopItem& item);
    void OnCardRvRewardReceived(UIMysteryCardShopItem& item);
    void OnCardRevealFinished(UIMysteryCardShopItem& item);
    void OnCurrencyChanged();
    void StartRvMode();
    bool CanOfferRvCard() const;
    void UpdateCloseButton();
    void UpdateTip();
    void UpdateBalance();
    void ReleasePause();

    Parts _parts;
    MysteryCardShopSystem* _shop = nullptr;
    IRewardedAds* _rewardedAds = nullptr;
    IRewardedAnalytics* _rewardedAnalytics = nullptr;
    ISkipIts* _rewardedSkipIts = nullptr;
    std::function<void()> _onClosedCallback;
    InventoryItem* _currencyItem = nullptr;
    bool _rvUsed = false;
    bool _rvModeActive = false;
    bool _paused = false;
    std::vector<UIMysteryCardShopItem*> _cardItems;
    TweenHandle _closeAppear;
    Connections _shownConnections, _cardConnections;
};

}  // namespace quorvane
