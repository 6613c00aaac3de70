#pragma once
// A rarity's card look for the upgrade cards: the card's background and header pictures.

#include "engine/content/asset_names.h"

#include <boost/describe.hpp>

namespace quorvane {

class UpgradeRarityUIData {
  public:
    const SpriteName& BackgroundSprite() const { return _backgroundSprite; }
    const SpriteName& HeaderSprite() const { return _headerSprite; }

  private:
    SpriteName _backgroundSprite;
    SpriteName _headerSprite;
    BOOST_DESCRIBE_CLASS(UpgradeRarityUIData, (), (), (), (_backgroundSprite, _headerSprite))
};

}  // namespace quorvane
