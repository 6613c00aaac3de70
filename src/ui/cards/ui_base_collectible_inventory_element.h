#pragma once
// A collection tile that follows its card's live state: level, upgrade material, locked or unlocked, the
// new mark and the unlock-reward mark. The kinds override what a tile may do and say: whether a locked
// tile still answers a tap, its level text and the reason it shows while locked. A tap that the tile
// cannot act on shows that reason in the button's bubble.

#include "defs/items/rarity.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/cards/base_collectible_system.h"
#include "meta/economy/inventory_item.h"
#include "ui/cards/ui_collectible_amount_element.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

#include <string>

namespace quorvane {

struct CollectibleTileParts {
    UIButtonClick& buttonClick;
    Image* backgroundImage = nullptr;  // the rarity frame, set by the kinds
    Image& itemIcon;
    Text* titleValue = nullptr;
    Text& levelValue;
    UICollectibleAmountElement* amount = nullptr;
    Text& lockedInfo;
    Node* newMark = nullptr;
    Node* rewardMark = nullptr;
    Node& unlockedContainer;
    Node& lockedContainer;
};

template <class TItem, class TData>
class UIBaseCollectibleInventoryElement : public Component {
  public:
    using System = BaseCollectibleSystem<TItem, TData>;

    explicit UIBaseCollectibleInventoryElement(CollectibleTileParts parts) : _parts(parts) {}

    Event<TItem&> OnConstructed;
    Event<TItem&> OnButtonClicked;

    virtual bool IsButtonActionable() const { return _item != nullptr && _item->IsUnlocked(); }

    // Once per tile, by the view that made it.
    virtual void Construct(TItem& item, System& collectibleSystem, const RarityConfig& rarityConfig) {
        _item = &item;
        _materialItem = collectibleSystem.GetMaterialItem(item);
        _collectibleSystem = &collectibleSystem;
        _rarityConfig = &rarityConfig;
        // Named for its card, so that a script or a tutorial finds the tile of one card.
        GetNode().SetName(item.Data().Guid());
        Subscribe();
        _parts.itemIcon.SetSprite(item.Data().Icon().name);
        if (_parts.titleValue != nullptr)
            _parts.titleValue->SetText(item.Data().Title());
        RefreshLockedInfo();
        RefreshLevel();
        RefreshUnlocked();
        RefreshNewMark();
        OnConstructed(item);
    }

    TItem* Item() const { return _item; }
    System* CollectibleSystem() const { return _collectibleSystem; }
    const RarityConfig* GetRarityConfig() const { return _rarityConfig; }
    const CollectibleTileParts& Parts() const { return _parts; }

    void OnDestroyed() override { Unsubscribe(); }

  protected:
    virtual void Subscribe() {
        _subscriptions += _parts.buttonClick.OnClick().Connect([this] { OnButtonClicked(*_item); });
        if (_materialItem != nullptr)
            _subscriptions +=
                _materialItem->OnAmountChanged.Connect([this](InventoryItem&) { RefreshAmount(); });
        _subscriptions += _item->OnLevelChanged.Connect([this](auto&) { RefreshLevel(); });
        _subscriptions += _item->OnUnlockedChanged.Connect([this] { RefreshUnlocked(); });
        _subscriptions += _item->OnIsNewChanged.Connect([this](bool) { RefreshNewMark(); });
        _subscriptions += _item->OnIsRewardCollectedChanged.Connect([this](bool) { RefreshRewardMark(); });
    }
    // The teardown of a destroyed tile.
    virtual void Unsubscribe() { _subscriptions.Clear(); }
    virtual std::string GetLevelText(int levelIndex) const { return fmt::format("Lv.{}", levelIndex + 1); }
    virtual std::string GetLockedInfo() const { return "Locked"; }

    void RefreshLockedInfo() {
        const std::string info = GetLockedInfo();
        _parts.lockedInfo.SetText(info);
        _parts.buttonClick.SetMessage(info);
    }
    void RefreshLevel() {
        _parts.levelValue.SetText(GetLevelText(_item->Level()));
        RefreshAmount();
    }
    void RefreshAmount() {
        if (_parts.amount == nullptr)
            return;
        if (_collectibleSystem->IsMaxLevel(*_item)) {
            _parts.amount->SetMaxLevel();
            return;
        }
        const int held = _materialItem != nullptr ? _materialItem->Amount() : 0;
        _parts.amount->RefreshAmount(held, _collectibleSystem->GetRequiredAmountMaterialForLevelUp(
                                               _item->Data().Rarity(), _item->Level()));
    }
    void RefreshUnlocked() {
        _parts.lockedContainer.SetActive(!_item->IsUnlocked());
        _parts.unlockedContainer.SetActive(_item->IsUnlocked());
        _parts.buttonClick.SetActionable(IsButtonActionable());
        RefreshRewardMark();
    }
    void RefreshNewMark() {
        if (_parts.newMark != nullptr)
            _parts.newMark->SetActive(_item->IsNew());
    }
    void RefreshRewardMark() {
        if (_parts.rewardMark != nullptr)
            _parts.rewardMark->SetActive(_item->IsRewardAvailable());
    }

    Connections _subscriptions;

  private:
    CollectibleTileParts _parts;
    TItem* _item = nullptr;
    InventoryItem* _materialItem = nullptr;
    System* _collectibleSystem = nullptr;
    const RarityConfig* _rarityConfig = nullptr;
};

}  // namespace quorvane
