#pragma once
// What the components beside a mover do when it reports its arrival: switch off a collider, release the
// object after a delay, explode at a point (telling the explosion listeners beside it), or fade a sprite
// out. Each finds the mover on its own node when first created and listens while enabled, so a pooled
// object listens afresh at every take.

#include "battle/abilities/objects/ability_object_component.h"
#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/gfx/color.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class Collider;
class SpriteRenderer;

class DestinationReaction : public AbilityObjectComponent {
  public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    virtual void OnArrived() = 0;
    IDestinationReached* _destinationReached = nullptr;

  private:
    Connection _arrival;
};

class DisableColliderOnDestinationReached : public DestinationReaction {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;

    std::string collider;  // the node's path; empty: this node

  protected:
    void OnArrived() override;

  private:
    Collider* Target();
    BOOST_DESCRIBE_CLASS(DisableColliderOnDestinationReached, (DestinationReaction), (collider), (), ())
};

class ReleaseOnDestinationReached : public DestinationReaction {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;

    float releaseDelay = 0;

  protected:
    void OnArrived() override;

  private:
    AbilityObject* _abilityObject = nullptr;
    BOOST_DESCRIBE_CLASS(ReleaseOnDestinationReached, (DestinationReaction), (releaseDelay), (), ())
};

class ExplodeOnDestinationReached : public DestinationReaction {
  public:
    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;

    std::string explodeTransform;  // the exploding point's node path; empty: this node
    std::optional<SoundBundleData> explosionSFX;

  protected:
    void OnArrived() override;

  private:
    AbilityObject* _abilityObject = nullptr;
    std::vector<IAbilityObjectExplosionListener*> _explosionListeners;
    float _radius = 0;
    BOOST_DESCRIBE_CLASS(ExplodeOnDestinationReached, (DestinationReaction), (explodeTransform, explosionSFX),
                         (), ())
};

class FadeInOnDestinationReached : public DestinationReaction {
  public:
    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;

    std::string spriteRenderer;  // the sprite's node path; empty: this node
    float duration = 1;

  protected:
    void OnArrived() override;

  private:
    SpriteRenderer* _spriteRenderer = nullptr;
    Color _initialColor;
    int _initialSortingOrder = 0;
    bool _initialCached = false;
    BOOST_DESCRIBE_CLASS(FadeInOnDestinationReached, (DestinationReaction), (spriteRenderer, duration), (),
                         ())
};

}  // namespace quorvane
