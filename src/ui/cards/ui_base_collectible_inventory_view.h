#pragma once
// A grid with one tile per card of a collection, locked cards included, sorted by rarity and name. The
// grid is made afresh each time it is shown and taken down when hidden, so a card unlocked meanwhile
// appears unlocked in its sorted place; while the grid stays open, tiles change their content, never
// their place. The kinds decide what a tap on a tile does.

#include "defs/items/rarity.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "ui/cards/ui_base_collectible_inventory_element.h"
#include "ui/cards/ui_collectible_sorter.h"

#include <functional>
#include <vector>

namespace quorvane {

template <class TSystem, class TItem, class TData>
class UIBaseCollectibleInventoryView : public Component {
  public:
    using Element = UIBaseCollectibleInventoryElement<TItem, TData>;
    // Makes one tile under the parent, as the grid's template would, with its collaborators in place.
    using ElementFactory = std::function<Element&(Node& parent)>;

    UIBaseCollectibleInventoryView(RectTransform& parentLayout, ElementFactory elementPrefab,
                                   TSystem& collectibleSystem, const RarityConfig& rarityConfig)
        : _collectibleSystem(collectibleSystem),
          _parentLayout(parentLayout),
          _elementPrefab(std::move(elementPrefab)),
          _rarityConfig(rarityConfig),
          _sorter(collectibleSystem) {}

    // Raised by the kinds each time the grid has been shown and refreshed.
    Event<> OnInitialized;
    OrderedMap<TItem*, Element*> ElementDictionary;

    void OnEnabled() override {
        CreateAllElements();
        _sorter.Sort(ElementDictionary);
    }
    void OnDisabled() override { RemoveAllElements(); }

    TSystem& CollectibleSystem() const { return _collectibleSystem; }

  protected:
    virtual void ElementButtonClicked(TItem& collectibleItem) = 0;
    void InvokeInitialized() { OnInitialized(); }

  private:
    void CreateAllElements() {
        for (const auto& [guid, item] : _collectibleSystem.Items()) {
            Element& element = _elementPrefab(_parentLayout.GetNode());
            element.Construct(*item, _collectibleSystem, _rarityConfig);
            _clicks.insert_or_assign(item.get(), element.OnButtonClicked.Connect([this](TItem& clicked) {
                ElementButtonClicked(clicked);
            }));
            ElementDictionary.insert_or_assign(item.get(), &element);
        }
    }
    void RemoveAllElements() {
        std::vector<TItem*> keys;
        for (const auto& [item, element] : ElementDictionary)
            keys.push_back(item);
        for (TItem* item : keys) {
            auto found = ElementDictionary.find(item);
            if (found == ElementDictionary.end())
                continue;
            _clicks.erase(item);
            Node& node = found->second->GetNode();
            ElementDictionary.erase(found);
            // Hidden at once, so that the layout skips it before the frame's end removes it.
            node.SetActive(false);
            node.Destroy();
        }
    }

    TSystem& _collectibleSystem;
    RectTransform& _parentLayout;
    ElementFactory _elementPrefab;
    const RarityConfig& _rarityConfig;
    UICollectibleSorter<TSystem, TItem, TData> _sorter;
    OrderedMap<TItem*, Connection> _clicks;
};

}  // namespace quorvane
