#pragma once
// Every card of one kind, and the config that joins it with the kind's default level-up table. The
// collection lists its cards; the maps by guid and by authored rarity are built on first use, once the
// references are resolved, in the list's order.

#include "defs/cards/collectible_level_up.h"
#include "defs/items/rarity.h"
#include "engine/base/ordered_map.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

template <class T>
class BaseCollectibleCollection {
  public:
    const std::string& Guid() const { return _guid; }
    // Where the definitions are authored; nothing at run time reads it.
    const std::string& FolderPath() const { return _folderPath; }
    // By guid, in the list's order.
    const OrderedMap<std::string, const T*>& Items() const {
        Build();
        return _itemsByGuid;
    }
    // By authored rarity; null, not an empty list, for a rarity that no card has.
    const std::vector<const T*>* GetItemsByRarity(RarityType rarity) const {
        Build();
        auto found = _itemsByRarity.find(rarity);
        return found == _itemsByRarity.end() ? nullptr : &found->second;
    }

  private:
    void Build() const {
        if (_built)
            return;
        _built = true;
        for (const Ref<T>& ref : _items) {
            if (const T* item = ref.Get()) {
                _itemsByGuid.emplace(item->Guid(), item);
                _itemsByRarity[item->AuthoredRarity()].push_back(item);
            }
        }
    }

    std::string _guid;
    std::string _folderPath;
    std::vector<Ref<T>> _items;
    mutable bool _built = false;
    mutable OrderedMap<std::string, const T*> _itemsByGuid;
    mutable OrderedMap<RarityType, std::vector<const T*>> _itemsByRarity;
    BOOST_DESCRIBE_CLASS(BaseCollectibleCollection, (), (), (), (_guid, _folderPath, _items))
};

template <class T>
class BaseCollectibleConfig {
  public:
    const std::string& Guid() const { return _guid; }
    const BaseCollectibleCollection<T>& Collection() const { return *_collection; }
    // The kind's default table; the systems may read another one by cohort.
    const CollectibleLevelUpCollection& LevelUp() const { return *_levelUpCollection; }

  private:
    std::string _guid;
    Ref<BaseCollectibleCollection<T>> _collection;
    Ref<CollectibleLevelUpCollection> _levelUpCollection;
    BOOST_DESCRIBE_CLASS(BaseCollectibleConfig, (), (), (), (_guid, _collection, _levelUpCollection))
};

}  // namespace quorvane
