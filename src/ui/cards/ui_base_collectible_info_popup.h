#pragma once
// The base of every card detail popup: the card's picture, rarity, title, description and level, the
// level following the card while the popup is shown. A caller binds the popup to a card before showing
// it; the popup stays bound to its last card after it closes.

#include "defs/items/rarity.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/cards/card_frame.h"
#include "ui/popups/ui_base_popup.h"

#include <fmt/format.h>

#include <string>

namespace quorvane {

struct CollectibleInfoParts {
    UIButtonClick& closeButton;
    Image* background = nullptr;  // a tap on it closes the popup
    Image& itemIcon;
    Image* rarityIcon = nullptr;  // tinted with the rarity's colour
    Text* rarityValue = nullptr;
    Text& titleValue;
    Text& levelValue;
    std::string levelFormat = "{}";  // {} is the level number
    Text& descriptionValue;
    Image* cardFrame = nullptr;  // the card art behind the icon, in the rarity's colours
};

template <class TSystem, class TItem, class TData>
class UIBaseCollectibleInfoPopup : public UIBasePopup {
  public:
    UIBaseCollectibleInfoPopup(CollectibleInfoParts parts, TSystem& collectibleSystem,
                               const RarityConfig& rarityConfig)
        : UIBasePopup(parts.closeButton, parts.background),
          _info(parts),
          _collectibleSystem(collectibleSystem),
          _rarityConfig(rarityConfig) {}

    void SetItem(TItem& item) {
        _collectibleItem = &item;
        SetupView();
        RefreshLevel(item, false);
    }

    TItem* CollectibleItem() const { return _collectibleItem; }
    TSystem& CollectibleSystem() const { return _collectibleSystem; }
    const RarityConfig& GetRarityConfig() const { return _rarityConfig; }

  protected:
    virtual void SetupView() {
        const TData& data = _collectibleItem->Data();
        const RarityData* rarity = _rarityConfig.GetRarityData(data.Rarity());
        if (_info.rarityIcon != nullptr && rarity != nullptr)
            _info.rarityIcon->SetColor(rarity->GetColor());
        if (_info.rarityValue != nullptr)
            _info.rarityValue->SetText(rarity != nullptr ? rarity->Title() : "");
        _info.itemIcon.SetSprite(data.Icon().name);
        if (_info.cardFrame != nullptr)
            _info.cardFrame->SetSprite(CardFrameOf(_rarityConfig, data.Rarity()));
        _info.titleValue.SetText(GetTitleValue(data.Title()));
        _info.descriptionValue.SetText(data.Description());
    }
    virtual void RefreshLevel(TItem& collectibleItem, bool /*animated*/) {
        _info.levelValue.SetText(GetLevelText(collectibleItem.Level()));
    }
    virtual std::string GetLevelText(int levelIndex) const {
        return fmt::format(fmt::runtime(_info.levelFormat), levelIndex + 1);
    }
    virtual std::string GetTitleValue(const std::string& itemDataTitle) const { return itemDataTitle; }

    void OnShow() override {
        UIBasePopup::OnShow();
        if (_collectibleItem != nullptr)
            _levelChanged = _collectibleItem->OnLevelChanged.Connect(
                [this](auto&) { RefreshLevel(*_collectibleItem, true); });
    }
    void OnHide() override {
        UIBasePopup::OnHide();
        _levelChanged.Disconnect();
    }

    const CollectibleInfoParts& Info() const { return _info; }

  private:
    CollectibleInfoParts _info;
    TSystem& _collectibleSystem;
    const RarityConfig& _rarityConfig;
    TItem* _collectibleItem = nullptr;
    Connection _levelChanged;
};

}  // namespace quorvane
