#pragma once
// The first meeting with a hinted enemy type: its picture, its name and the hint. It does not pause the
// battle; the fight hides it when it ends, if the player has not closed it first.

#include "ui/popups/ui_base_popup.h"

#include <string>
#include <vector>

namespace quorvane {

class EnemyHintEntry;
class Image;
class Node;
class Text;

class UIEnemyHintPopup : public UIBasePopup {
  public:
    // An enemy type with no icon of its own is drawn by its rig's parts, one over the other in the
    // portrait; the fallback icon stands in for one with neither.
    UIEnemyHintPopup(UIButtonClick& closeButton, Image* background, Image& unitIcon, Node& unitPortrait,
                     Text& unitTitle, Text& hintDescription, std::string fallbackIcon)
        : UIBasePopup(closeButton, background),
          _unitIcon(unitIcon),
          _unitPortrait(unitPortrait),
          _unitTitle(unitTitle),
          _hintDescription(hintDescription),
          _fallbackIcon(std::move(fallbackIcon)) {}

    void Show(const EnemyHintEntry& entry);

  private:
    // The portrait's part pictures, made as a rig first needs them and reused.
    void ShowPortrait(const std::vector<std::string>& sprites);

    Image& _unitIcon;
    Node& _unitPortrait;
    Text& _unitTitle;
    Text& _hintDescription;
    std::string _fallbackIcon;
    std::vector<Image*> _portraitParts;
};

}  // namespace quorvane
