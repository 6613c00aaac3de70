#pragma once
// The parts a unit template may carry beyond the standard body: the special moves (the assassin's jump,
// the round-start throw, the death spawn) and the looks that follow the building's board bonus. The
// injector hands each clone's parts the battle services they use, once, before the clone's first life;
// RegisterUnitPartComponents makes them content kinds that templates may name.

#include "battle/units/unit_factory.h"

namespace quorvane {

class AbilityObjectPoolContainer;
class AssassinJumpIterator;
class ComponentRegistry;
class IBuildingBonusTrackers;
class IRoundEventProvider;
class ParticlePoolContainer;
class SideUnitSpawnProvider;

class UnitPartInjector : public IUnitPartInjector {
  public:
    UnitPartInjector(AssassinJumpIterator& jumps, ParticlePoolContainer& particles,
                     IRoundEventProvider* roundEvents, AbilityObjectPoolContainer& abilityObjects,
                     SideUnitSpawnProvider& sideSpawns, IBuildingBonusTrackers* bonusTrackers)
        : _jumps(jumps),
          _particles(particles),
          _roundEvents(roundEvents),
          _abilityObjects(abilityObjects),
          _sideSpawns(sideSpawns),
          _bonusTrackers(bonusTrackers) {}

    void InjectParts(Node& unitRoot) override;

  private:
    AssassinJumpIterator& _jumps;
    ParticlePoolContainer& _particles;
    IRoundEventProvider* _roundEvents;
    AbilityObjectPoolContainer& _abilityObjects;
    SideUnitSpawnProvider& _sideSpawns;
    IBuildingBonusTrackers* _bonusTrackers;
};

void RegisterUnitPartComponents(ComponentRegistry& components);

}  // namespace quorvane
