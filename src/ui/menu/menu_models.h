#pragma once
// The menu's views read some of the game's systems through narrow interfaces of their own; these supply
// them: the card-pack cohort from its provider, and the gated tabs' features from the feature unlock model.
// Each only forwards, so a view sees every change the system announces, as it happens.

#include "ui/menu/card_pack_cohort.h"
#include "ui/menu/ui_navigation_feature.h"

#include <map>
#include <memory>
#include <string>

namespace quorvane {

class CardPackVariantProvider;
class FeatureUnlockSystem;

class MenuCardPackCohort final : public ICardPackCohort {
  public:
    explicit MenuCardPackCohort(CardPackVariantProvider& provider) : _provider(provider) {}
    bool IsCohortB() const override;
    Event<>& OnVariantChanged() override;

  private:
    CardPackVariantProvider& _provider;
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
