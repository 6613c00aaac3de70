#pragma once
// New random seeds for every particle system under its node at each enable, so that pooled effects do not
// all look alike. Systems authored with one fixed seed keep sharing a seed, a new one each time, so effects
// built to move together still do.

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

class ParticleSystem;

class ParticleSeedRandomizer : public Component {
  public:
    // A system that was authored with a fixed seed; the others draw seeds of their own.
    void SetFixedSeed(ParticleSystem& system, std::uint32_t seed);

    void OnCreated() override;
    void OnEnabled() override;

    std::uint32_t SeedOf(const ParticleSystem& system) const;

  private:
    struct Entry {
        ParticleSystem* system;
        std::optional<std::uint32_t> fixedSeed;
        std::uint32_t seed = 1;
    };
    Entry* Find(const ParticleSystem& system);

    std::vector<Entry> _systems;
    BOOST_DESCRIBE_CLASS(ParticleSeedRandomizer, (Component), (), (), ())
};

}  // namespace quorvane
