#pragma once
// Which runes a hero carries: its own in the modifiers cohort or when it has no legacy set, else the
// legacy set's. Either list unlocks by the hero's own level requirements.

#include "defs/cards/hero_item_data.h"

namespace quorvane {

class CardPackVariantProvider;

class HeroModifierResolver {
  public:
    explicit HeroModifierResolver(const CardPackVariantProvider& cardPackVariantProvider)
        : _cardPackVariantProvider(cardPackVariantProvider) {}

    ModifierList GetModifiers(const HeroItemData& data) const;
    ModifierList GetUnlockedModifiers(const HeroItemData& data, int level) const;

  private:
    const CardPackVariantProvider& _cardPackVariantProvider;
};

}  // namespace quorvane
