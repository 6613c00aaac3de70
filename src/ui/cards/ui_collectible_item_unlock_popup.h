#pragma once
// A plain announcement of any newly unlocked card: its icon and title. Closing it hands the card's guid
// back to whoever queued it, once.

#include "defs/cards/collectible_item_data.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/popups/unlock_queue_events.h"

namespace quorvane {

class Image;
class Text;

class UICollectibleItemUnlockPopup final : public UIBasePopup,
                                           public ICollectibleUnlockPopup<BaseCollectibleItemData> {
  public:
    UICollectibleItemUnlockPopup(UIButtonClick& closeButton, Image* background, Image& itemIcon,
                                 Text& itemTitle)
        : UIBasePopup(closeButton, background), _itemIcon(itemIcon), _itemTitle(itemTitle) {}

    void SetItem(const BaseCollectibleItemData& itemData, OnClosed onClosed) override;

  protected:
    void OnHide() override;

  private:
    Image& _itemIcon;
    Text& _itemTitle;
    const BaseCollectibleItemData* _itemData = nullptr;
    OnClosed _onClosed;
};

}  // namespace quorvane
