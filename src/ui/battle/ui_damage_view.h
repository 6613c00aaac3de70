#pragma once
// The battle's floating damage and heal numbers. Every hit and heal a unit or building receives is shown
// where it landed, a little above it, for the player's side or for the opponent's (whose heals carry a
// red outline). The numbers come from a pool of items made when the view is created, which grows when a
// burst needs more; an item goes back when its drift ends.
//
// The drift is drawn from the shared random stream, so one seed gives the same numbers' paths; it runs
// in game time and stops with a pause.

#include "battle/units/unit_factory.h"
#include "core/pools/object_pool.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace quorvane {

class Camera;
class UIDamageItem;

class UIDamageView : public Component, public IDamageNumbers {
  public:
    static constexpr int InitialItems = 30;
    static constexpr float AppearDuration = 0.2f;
    static constexpr float MoveDuration = 0.6f;

    explicit UIDamageView(const Camera& camera) : _camera(camera) {}
    ~UIDamageView() override;

    void OnCreated() override;

    void ShowDamage(const Damage& damage) override { Show(damage, false); }
    void ShowEnemySideDamage(const Damage& damage) override { Show(damage, true); }

    // The items in flight, oldest first.
    const std::vector<UIDamageItem*>& ActiveItems() const { return _active; }
    std::size_t IdleItems() const { return _pool ? _pool->IdleCount() : 0; }

  private:
    void Show(const Damage& damage, bool isEnemySide);
    UIDamageItem* MakeItem();
    void Release(UIDamageItem& item);
    glm::vec2 CanvasPoint(const glm::vec3& world) const;

    const Camera& _camera;
    glm::vec3 _damageOffset{0, 0, 1};
    std::unique_ptr<ObjectPool<UIDamageItem>> _pool;
    std::vector<UIDamageItem*> _active;
};

}  // namespace quorvane
