#pragma once
// What abilities hit and debuffs land on. Units and every building, the castle included, can be hit;
// only units can be debuffed. A target may die, or go back to its pool, while something still points at
// it, so whatever keeps one beyond a call keeps a DamageableHandle, which goes null with that life.

#include "engine/base/event.h"
#include "engine/base/handle.h"

#include <glm/vec3.hpp>

#include <memory>

namespace quorvane {

class BaseDebuff;
class Damage;
class Node;

class IDamageable {
  public:
    virtual ~IDamageable() = default;

    // Raised when the thing dies for good.
    virtual Event<>& OnDied() = 0;
    virtual void TakeDamage(Damage& damage) = 0;
    virtual Node& GetTransform() = 0;
    // Where hits land; units and buildings answer their own position whatever the source.
    virtual glm::vec3 GetDamagePosition(const glm::vec3& sourcePosition) = 0;
    virtual bool CanTakeDamage() const = 0;
    virtual bool CanBeTargeted() const = 0;
    // Null when nothing hit it in the path that records it.
    virtual IDamageable* LastDamageSource() const = 0;
    // The life a handle to this target follows: it ends at death's return to the pool or destruction.
    virtual const Trackable& Lifetime() const = 0;
};

class IDebuffable {
  public:
    virtual ~IDebuffable() = default;
    virtual void TakeDebuff(std::unique_ptr<BaseDebuff> debuff) = 0;
};

// A damageable for as long as the life it was taken from lasts.
class DamageableHandle {
  public:
    DamageableHandle() = default;
    DamageableHandle(IDamageable* target) : _target(target), _life(target ? &target->Lifetime() : nullptr) {}

    IDamageable* Get() const { return _life ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool Is(const IDamageable* other) const { return other != nullptr && Get() == other; }
    void Reset() { *this = DamageableHandle(); }

  private:
    IDamageable* _target = nullptr;
    Handle<const Trackable> _life;
};

}  // namespace quorvane
