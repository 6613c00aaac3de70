#pragma once
// Offered when only coins are missing for a price: buy the missing coins with gems when the player holds
// enough gems, else go to the shop. The coins bought fly from the purchase button to the counter that
// asked. The rule is the economy's coins-for-gems exchange, which pays the gems and grants the coins
// through the one grant path; this popup only asks for it.

#include "defs/items/price_data.h"
#include "engine/base/event.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <string>

namespace quorvane {

class CoinsForGems;
class RectTransform;
class Text;
class UIButtonClick;
class UIRewardFloating;

// What the popup asks of the menu and the analytics.
class INotEnoughCoinsActions {
  public:
    virtual ~INotEnoughCoinsActions() = default;
    virtual void OpenShop() = 0;
    // Whether the shop can be opened now; while it cannot, the popup only lets the player go on.
    virtual bool CanOpenShop() const { return true; }
    virtual void TrackMonetisationImpression(const std::string& interfaceName) = 0;
    virtual void TrackMonetisationClick(const std::string& interfaceName, const std::string& type) = 0;
};

class UINotEnoughCoinsPopup : public UIBasePopup {
  public:
    struct Parts {
        UIButtonClick& closeButton;
        Text& title;
        Text& description;
        UIButtonClick& purchaseButton;
        Text& priceText;
        UIButtonClick& shopButton;
        UIButtonClick& tapToContinueButton;
    };
    // The exchange holds the coins and gems items and the coins a gem buys (100 unless set otherwise).
    UINotEnoughCoinsPopup(Parts parts, CoinsForGems& exchange, INotEnoughCoinsActions& actions,
                          UIRewardFloating* floating = nullptr)
        : UIBasePopup(parts.closeButton),
          _parts(parts),
          _exchange(exchange),
          _actions(actions),
          _floating(floating) {}

    // The coins short, but 0 as soon as any other item is short too.
    int GetMissingCoins(const Price& price) const;
    bool CanOpen(const Price& price) const { return GetMissingCoins(price) > 0; }
    bool TryOpen(const Price& price, std::string placement, RectTransform* coinsTarget,
                 std::function<void()> onShopOpened = {});

    bool IsBuyMode() const { return _buyMode; }
    int GemsPrice() const { return _gemsPrice; }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void Purchase();
    void GoToShop();

    Parts _parts;
    CoinsForGems& _exchange;
    INotEnoughCoinsActions& _actions;
    UIRewardFloating* _floating;
    std::string _placement;
    RectTransform* _coinsTarget = nullptr;
    std::function<void()> _onShopOpened;
    int _gemsPrice = 0;
    bool _buyMode = false;
    Connections _buttons;
};

}  // namespace quorvane
