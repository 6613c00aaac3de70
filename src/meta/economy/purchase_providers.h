#pragma once
// The three ways to pay: with a currency item, for free, or by a rewarded video, where a held skip-it
// token is always spent first and no video is shown. Each re-evaluates its availability only on the
// events that can change it, and announces a change of it once.

#include "meta/economy/purchase_provider.h"

namespace quorvane {

class InventoryItem;
class InventorySystem;
class RewardedVideo;
class SkipItSystem;
struct PurchaseButtonConfig;

class CurrencyPurchaseProvider final : public BasePurchaseProvider {
  public:
    CurrencyPurchaseProvider(PurchaseSystem& system, InventorySystem& inventory,
                             const PurchaseButtonConfig& button);

    void Initialize(const PurchaseData& purchase) override;
    // Removes nothing and reports false while unavailable.
    void Purchase(OnPurchaseCompleted onPurchaseCompleted) override;
    bool IsAvailable() const override { return _available; }
    std::string GetButtonMessageText() const override { return "Not enough resources"; }
    // The price, or "held/price"; the first number red while unavailable.
    std::string GetPriceText() const override;
    SpriteName GetButtonBackground() const override;
    SpriteName GetPriceIcon() const override;
    std::optional<Price> GetSpentPrice() const override;

  private:
    void Evaluate();

    InventorySystem& _inventory;
    const PurchaseButtonConfig& _button;
    InventoryItem* _held = nullptr;
    int _price = 0;
    bool _canPay = false;
    bool _onCooldown = false;
    bool _available = false;
};

class FreePurchaseProvider final : public BasePurchaseProvider {
  public:
    FreePurchaseProvider(PurchaseSystem& system, const PurchaseButtonConfig& button);

    void Initialize(const PurchaseData& purchase) override;
    // The button offers it only while available, so this does not ask.
    void Purchase(OnPurchaseCompleted onPurchaseCompleted) override;
    bool IsAvailable() const override { return _available; }
    std::string GetButtonMessageText() const override { return "Please wait..."; }
    std::string GetPriceText() const override { return "Free"; }
    SpriteName GetButtonBackground() const override;

  private:
    const PurchaseButtonConfig& _button;
    bool _available = false;
};

class RewardedVideoPurchaseProvider final : public BasePurchaseProvider {
  public:
    RewardedVideoPurchaseProvider(PurchaseSystem& system, RewardedVideo& video,
                                  const PurchaseButtonConfig& button, SkipItSystem& skipIt);

    void Initialize(const PurchaseData& purchase) override;
    void Purchase(OnPurchaseCompleted onPurchaseCompleted) override;
    bool IsAvailable() const override { return _available; }
    std::string GetButtonMessageText() const override { return "Loading..."; }
    std::string GetPriceText() const override { return _available ? "Claim" : "Loading..."; }
    SpriteName GetButtonBackground() const override;
    SpriteName GetPriceIcon() const override;
    // One token when paid with one; a watched video reports nothing.
    std::optional<Price> GetSpentPrice() const override;

  private:
    void Evaluate();

    RewardedVideo& _video;
    const PurchaseButtonConfig& _button;
    SkipItSystem& _skipIt;
    bool _videoReady = false;
    bool _onCooldown = false;
    bool _available = false;
    bool _paidWithToken = false;
    OnPurchaseCompleted _pending;
};

}  // namespace quorvane
