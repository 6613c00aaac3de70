#pragma once
// The menu's views read some of the game's systems through narrow interfaces of their own; these supply
// them: the card-pack cohort from its provider, the gated tabs' features from the feature unlock model, and
// the player's power from its system.
// Each only forwards, so a view sees every change the system announces, as it happens.

#include "ui/menu/card_pack_cohort.h"
#include "ui/menu/ui_navigation_feature.h"
#include "ui/menu/ui_power_text.h"

#include <map>
#include <memory>
#include <string>

namespace quorvane {

class CardPackVariantProvider;
class FeatureUnlockSystem;
class PlayerPowerSystem;

class MenuCardPackCohort final : public ICardPackCohort {
  public:
    explicit MenuCardPackCohort(CardPackVariantProvider& provider) : _provider(provider) {}
    bool IsCohortB() const override;
    Event<>& OnVariantChanged() override;

  private:
    CardPackVariantProvider& _provider;
};

class MenuPlayerPower final : public IPlayerPower {
  public:
    explicit MenuPlayerPower(PlayerPowerSystem& power) : _power(power) {}
    int Power() const override;
    Event<int, int>& OnPowerChanged() override;

  private:
    PlayerPowerSystem& _power;
};

class MenuNavigationFeatures final : public INavigationFeatures {
  public:
    explicit MenuNavigationFeatures(FeatureUnlockSystem& features);
    ~MenuNavigationFeatures() override;

    INavigationFeatureItem* GetFeatureItem(const std::string& guid) override;

  private:
    class Item;

    FeatureUnlockSystem& _features;
    std::map<std::string, std::unique_ptr<Item>> _items;
};

}  // namespace quorvane
