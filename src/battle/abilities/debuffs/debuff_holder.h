#pragma once
// The debuffs of one unit, at most one per kind: a new one of a held kind first undoes the old one. Ticked
// first thing in every frame of the unit. A debuff's tick can kill the unit (a burn), and its release
// empties this holder from inside the walk, so every walk is over a list that may shrink under it and
// each debuff is removed exactly once.

#include <memory>
#include <typeindex>
#include <vector>

namespace quorvane {

class BaseDebuff;

class DebuffHolder {
  public:
    DebuffHolder();
    ~DebuffHolder();
    DebuffHolder(const DebuffHolder&) = delete;
    DebuffHolder& operator=(const DebuffHolder&) = delete;

    // Nothing when the debuff's CanBeApplied says no.
    void Apply(std::unique_ptr<BaseDebuff> debuff);
    void Tick(float deltaTime);
    void RemoveAll();

    std::size_t Count() const { return _debuffs.size(); }
    template <class T>
    T* Find() const {
        for (const auto& debuff : _debuffs)
            if (auto* found = dynamic_cast<T*>(debuff.get()))
                return found;
        return nullptr;
    }

  private:
    // Takes the debuff out of the list before it is removed, so a removal that reaches back here finds
    // it gone.
    void RemoveAt(std::size_t index);

    std::vector<std::type_index> _debuffTypes;
    std::vector<std::unique_ptr<BaseDebuff>> _debuffs;
    // Debuffs taken out during a walk live until the walk is over.
    std::vector<std::unique_ptr<BaseDebuff>> _removed;
    int _walking = 0;
};

}  // namespace quorvane
