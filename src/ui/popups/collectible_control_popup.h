#pragma once
// What the menu's navigator needs of a card's control popup: to bind it to the card before it shows it.

namespace quorvane {

template <class TItem>
class ICollectibleControlPopup {
  public:
    virtual ~ICollectibleControlPopup() = default;
    virtual void SetItem(TItem& item) = 0;
};

}  // namespace quorvane
