#pragma once
// Generation-checked references.
//
// A Handle names an object that may die, or may be released to a pool and handed out again, while the
// handle is still held (a projectile's target, the source of a hit, a video callback's owner). Get()
// answers null once the object has been destroyed or retired, even if its memory now holds another life.

#include <cstdint>
#include <memory>

namespace quorvane {

class Trackable {
  public:
    Trackable() : _generation(std::make_shared<std::uint32_t>(1)) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { *_generation = 0; }

    // Ends every handle taken so far; the object lives on (a pool release).
    void RetireHandles() {
        if (++*_generation == 0)
            *_generation = 1;
    }
    std::uint32_t Generation() const { return *_generation; }

  private:
    template <class T>
    friend class Handle;
    std::shared_ptr<std::uint32_t> _generation;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target != nullptr) {
            const Trackable& trackable = *target;
            _target = target;
            _cell = trackable._generation;
            _generation = *_cell;
        }
    }
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return IsAlive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return IsAlive(); }
    bool IsAlive() const { return _cell != nullptr && *_cell == _generation; }
    void Reset() { *this = Handle(); }

    // The same life of the same object.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool Is(const T* other) const { return other != nullptr && Get() == other; }

  private:
    T* _target = nullptr;
    std::shared_ptr<const std::uint32_t> _cell;
    std::uint32_t _generation = 0;
};

}  // namespace quorvane
