#pragma once
// A fixed unit card shown as a picture: its icon and title, with a glow in its rarity's colour. The card
// is chosen where the element is made, and shown the first time the element appears.

#include "engine/scene/component.h"

namespace quorvane {

class Image;
class RarityConfig;
class Shadow;
class Text;
class UnitCardItemData;

class UIUnitCardPreviewElement : public Component {
  public:
    UIUnitCardPreviewElement(Image& iconImage, Text& titleText, Shadow* outlineShadow,
                             const UnitCardItemData& unitCardData, const RarityConfig& rarityConfig)
        : _iconImage(iconImage),
          _titleText(titleText),
          _outlineShadow(outlineShadow),
          _unitCardData(unitCardData),
          _rarityConfig(rarityConfig) {}

    void OnEnabled() override;

  private:
    Image& _iconImage;
    Text& _titleText;
    Shadow* _outlineShadow;
    const UnitCardItemData& _unitCardData;
    const RarityConfig& _rarityConfig;
    bool _shown = false;
};

}  // namespace quorvane
