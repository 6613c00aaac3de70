#pragma once
// Offered when only coins are missing for a price: buy the missing coins with gems when the player holds
// enough gems, else go to the shop. The coins bought fly from the purchase button to the counter that
// asked. Every change goes through the grant path; this popup only asks for it.

#include "engine/base/event.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/rewards/ui_price_view.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class IHeldItems;
class RectTransform;
class Text;
class UIButtonClick;
class UIRewardFloating;

// What the popup asks of the economy, the menu and the analytics.
class INotEnoughCoinsActions {
  public:
    virtual ~INotEnoughCoinsActions() = default;
    virtual void RemoveGems(std::int64_t gems) = 0;
    // Grants the coins through the one reward path, shown as flying icons, for gems spent at the placement.
    virtual void ClaimCoinsForGems(std::int64_t coins, std::int64_t gems, const std::string& placement) = 0;
    virtual void OpenShop() = 0;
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
    struct Settings {
        std::string coinsItem = "item.coins";
        std::string gemsItem = "item.gems";
        std::int64_t coinsPerGem = 100;
    };

    UINotEnoughCoinsPopup(Parts parts, Settings settings, IHeldItems& inventory,
                          INotEnoughCoinsActions& actions, UIRewardFloating* floating = nullptr)
        : UIBasePopup(parts.closeButton),
          _parts(parts),
          _settings(std::move(settings)),
          _inventory(inventory),
          _actions(actions),
          _floating(floating) {}

    // The coins short, but 0 as soon as any other item is short too.
    std::int64_t GetMissingCoins(const std::vector<PriceLine>& price) const;
    bool CanOpen(const std::vector<PriceLine>& price) const { return GetMissingCoins(price) > 0; }
    bool TryOpen(const std::vector<PriceLine>& price, std::string placement, RectTransform* coinsTarget,
                 std::function<void()> onShopOpened = {});

    bool IsBuyMode() const { return _buyMode; }
    std::int64_t GemsPrice() const { return _gemsPrice; }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void Purchase();
    void GoToShop();

    Parts _parts;
    Settings _settings;
    IHeldItems& _inventory;
    INotEnoughCoinsActions& _actions;
    UIRewardFloating* _floating;
    std::string _placement;
    RectTransform* _coinsTarget = nullptr;
    std::function<void()> _onShopOpened;
    std::int64_t _gemsPrice = 0;
    bool _buyMode = false;
    Connections _buttons;
};

}  // namespace quorvane
