#pragma once
// The first meeting with a hinted enemy type: its picture, its name and the hint. It does not pause the
// battle; the fight hides it when it ends, if the player has not closed it first.

#include "ui/popups/ui_base_popup.h"

namespace quorvane {

class EnemyHintEntry;
class Image;
class Text;

class UIEnemyHintPopup : public UIBasePopup {
  public:
    UIEnemyHintPopup(UIButtonClick& closeButton, Image* background, Image& unitIcon, Text& unitTitle,
                     Text& hintDescription)
        : UIBasePopup(closeButton, background),
          _unitIcon(unitIcon),
          _unitTitle(unitTitle),
          _hintDescription(hintDescription) {}

    void Show(const EnemyHintEntry& entry);

  private:
    Image& _unitIcon;
    Text& _unitTitle;
    Text& _hintDescription;
};

}  // namespace quorvane
