#pragma once
// The first meeting with a hinted enemy type: its picture, its name and the hint. It does not pause the
// battle; the fight hides it when it ends, if the player has not closed it first.

#include "ui/popups/ui_base_popup.h"

#include <string>

namespace quorvane {

class EnemyHintEntry;
class Image;
class Text;

class UIEnemyHintPopup : public UIBasePopup {
  public:
    // The fallback icon stands in for an enemy type drawn only by its rig.
    UIEnemyHintPopup(UIButtonClick& closeButton, Image* background, Image& unitIcon, Text& unitTitle,
                     Text& hintDescription, std::string fallbackIcon)
        : UIBasePopup(closeButton, background),
          _unitIcon(unitIcon),
          _unitTitle(unitTitle),
          _hintDescription(hintDescription),
          _fallbackIcon(std::move(fallbackIcon)) {}

    void Show(const EnemyHintEntry& entry);

  private:
    Image& _unitIcon;
    Text& _unitTitle;
    Text& _hintDescription;
    std::string _fallbackIcon;
};

}  // namespace quorvane
