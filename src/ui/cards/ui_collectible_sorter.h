#pragma once
// The order of a card grid: commons first and legendaries last, and within a rarity by the name of the
// card's definition, compared code unit by code unit, so that every capital comes before every small
// letter. Only the tiles' places change.

#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quorvane {

template <class TSystem, class TItem, class TData>
class UICollectibleSorter {
  public:
    explicit UICollectibleSorter(TSystem& collectibleSystem) : _collectibleSystem(collectibleSystem) {}

    template <class TElement>
    void Sort(const OrderedMap<TItem*, TElement*>& elements) const {
        std::vector<std::pair<TItem*, TElement*>> sorted(elements.begin(), elements.end());
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            const auto& left = a.first->Data();
            const auto& right = b.first->Data();
            if (left.Rarity() != right.Rarity())
                return left.Rarity() < right.Rarity();
            return left.Guid() < right.Guid();
        });
        for (std::size_t i = 0; i < sorted.size(); ++i)
            sorted[i].second->GetNode().SetSiblingIndex(static_cast<int>(i));
    }

  private:
    TSystem& _collectibleSystem;
};

}  // namespace quorvane
