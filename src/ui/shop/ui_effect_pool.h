#pragma once
// The index pool of the card-pack effects: element i of a list of effect pictures, made on demand as a
// copy of the first (by the maker the first was made with) and only ever hidden, never destroyed. An
// effect takes element k mod n for its k-th piece, with n chosen so that no element is reused while it is
// still shown; repeated openings then allocate nothing once the pool has grown to the largest skin.

#include <cstddef>
#include <functional>
#include <vector>

namespace quorvane {

template <class T>
class UIEffectPool {
  public:
    using Maker = std::function<T&()>;

    UIEffectPool() = default;
    UIEffectPool(T& first, Maker makeCopy) : _items{&first}, _makeCopy(std::move(makeCopy)) {}

    T& Get(std::size_t index) {
        while (_items.size() <= index)
            _items.push_back(&_makeCopy());
        return *_items[index];
    }
    std::size_t Size() const { return _items.size(); }
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (T* item : _items)
            visit(*item);
    }

  private:
    std::vector<T*> _items;
    Maker _makeCopy;
};

}  // namespace quorvane
