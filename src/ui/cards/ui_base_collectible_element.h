/*
 * Binds one card to a tile's widgets and passes taps on as an event carrying that card. Construct
 * drops the connections of the previous binding, paints the frame and icon, connects the tap and
 * the new mark, and announces the card last. One collection holds the connections, so rebinding
 * and destruction release them the same way.
 */
#pragma once
// A small card tile for places that only show a card: its frame, its picture, its new mark and a tap. It
// follows the card's new mark while it lives.

#include "defs/items/rarity.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

struct CollectibleElementParts {
    UIButtonClick* buttonClick = nullptr;
    Image* backgroundImage = nullptr;  // the rarity's item frame
    // The one part that must be given; the pointers may stay null, and the tile then skips that
    // part.
    Image& itemIcon;
    Node* newMark = nullptr;
};

template <class TItem, class TData>
class UIBaseCollectibleElement : public Component {
  public:
    explicit UIBaseCollectibleElement(CollectibleElementParts parts) : _parts(parts) {}

    Event<TItem&> OnConstructed;
    Event<TItem&> OnButtonClicked;

    // Keeps the addresses of both arguments, so they must outlive the binding.
    void Construct(TItem& item, const RarityConfig& rarityConfig) {
        // Without this, binding the tile twice would raise OnButtonClicked twice for one tap, and
        // the earlier card would still refresh the mark.
        Unsubscribe();
        _item = &item;
        _rarityConfig = &rarityConfig;
        const TData& data = item.Data();
        // A rarity without an entry in the config leaves the frame's sprite as it was.
        if (_parts.backgroundImage != nullptr)
            if (const RarityData* rarity = rarityConfig.GetRarityData(data.Rarity()))
                _parts.backgroundImage->SetSprite(rarity->ItemFrame().name);
        _parts.itemIcon.SetSprite(data.Icon().name);
        if (_parts.buttonClick != nullptr)
            _connections += _parts.buttonClick->OnClick().Connect([this] { OnButtonClicked(*_item); });
        _connections += item.OnIsNewChanged.Connect([this](bool) { RefreshNewMark(); });
        // The event tells only of later changes, so the starting state is read here.
        RefreshNewMark();
        OnConstructed(item);
    }

    // Null until the first Construct.
    TItem* Item() const { return _item; }
    const RarityConfig* GetRarityConfig() const { return _rarityConfig; }
    Image& ItemIcon() const { return _parts.itemIcon; }

    void OnDestroyed() override { Unsubscribe(); }

  protected:
    const CollectibleElementParts& Parts() const { return _parts; }

  private:
    void RefreshNewMark() {
        if (_parts.newMark != nullptr)
            _parts.newMark->SetActive(_item->IsNew());
    }
    void Unsubscribe() { _connections.Clear(); }

    CollectibleElementParts _parts;
    TItem* _item = nullptr;
    const RarityConfig* _rarityConfig = nullptr;
    Connections _connections;
};

}  // namespace quorvane
