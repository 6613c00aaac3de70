#pragma once
// The upgrade material's bar of a card: the material held against what the next level needs, or, at the
// card's last level, "max." over an empty bar.

#include "engine/scene/component.h"
#include "ui/kit/kit.h"

namespace quorvane {

class UICollectibleAmountElement : public Component {
  public:
    static constexpr const char* MAX_LEVEL_TEXT = "max.";

    explicit UICollectibleAmountElement(kit::BarParts bar) : _bar(bar) {}

    void RefreshAmount(int currentAmount, int requiredAmount);
    // An empty bar, not a full one: nothing more is to be gathered.
    void SetMaxLevel();

    float Fill() const { return _fill; }
    const std::string& ShownText() const;

  private:
    kit::BarParts _bar;
    float _fill = 0;
};

}  // namespace quorvane
