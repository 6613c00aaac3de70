#include "battle/abilities/debuffs/debuff_holder.h"

#include "battle/abilities/debuffs/base_debuff.h"

namespace quorvane {

DebuffHolder::DebuffHolder() = default;
DebuffHolder::~DebuffHolder() = default;

void DebuffHolder::Apply(std::unique_ptr<BaseDebuff> debuff) {
    // A debuff that does not take hold (a failed stun roll) leaves the one already held as it is.
    if (!debuff->CanBeApplied())
        return;
    const std::type_index type(typeid(*debuff));
    for (std::size_t i = 0; i < _debuffTypes.size(); ++i)
        if (_debuffTypes[i] == type) {
            RemoveAt(i);
            break;
        }
    _debuffTypes.push_back(type);
    _debuffs.push_back(std::move(debuff));
    ++_walking;
    _debuffs.back()->Apply();
    --_walking;
    if (_walking == 0)
        _removed.clear();
}

void DebuffHolder::Tick(float deltaTime) {
    ++_walking;
    for (std::size_t i = _debuffs.size(); i-- > 0;) {
        // A tick may have emptied the list (a lethal burn releases the unit): stop at the first index
        // that is gone.
        if (i >= _debuffs.size())
            break;
        BaseDebuff* debuff = _debuffs[i].get();
        debuff->Tick(deltaTime);
        if (i < _debuffs.size() && _debuffs[i].get() == debuff && debuff->IsFinished())
            RemoveAt(i);
    }
    --_walking;
    if (_walking == 0)
        _removed.clear();
}

void DebuffHolder::RemoveAll() {
    ++_walking;
    while (!_debuffs.empty())
        RemoveAt(_debuffs.size() - 1);
    --_walking;
    if (_walking == 0)
        _removed.clear();
}

void DebuffHolder::RemoveAt(std::size_t index) {
    std::unique_ptr<BaseDebuff> debuff = std::move(_debuffs[index]);
    _debuffs.erase(_debuffs.begin() + static_cast<std::ptrdiff_t>(index));
    _debuffTypes.erase(_debuffTypes.begin() + static_cast<std::ptrdiff_t>(index));
    BaseDebuff& removed = *debuff;
    _removed.push_back(std::move(debuff));
    ++_walking;
    removed.Remove();
    --_walking;
}

}  // namespace quorvane
