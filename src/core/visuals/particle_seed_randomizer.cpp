/*
 * Lists the particle systems at and below the node once at creation, then reseeds and restarts
 * them at each enable. OnCreated and SetFixedSeed fill the same list, and both go through Find
 * first, so they may run in either order and a system keeps one entry. OnEnabled writes the seeds
 * that SeedOf reads back.
 */
#include "core/visuals/particle_seed_randomizer.h"

#include "engine/gfx/particle_system.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <limits>
#include <map>

namespace quorvane {
namespace {

// Inactive systems are included: an effect may switch parts of itself on later.
void Collect(Node& node, std::vector<ParticleSystem*>& out) {
    if (auto* system = node.GetComponent<ParticleSystem>())
        out.push_back(system);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Collect(node.Child(i), out);
}

}  // namespace

void ParticleSeedRandomizer::OnCreated() {
    std::vector<ParticleSystem*> systems;
    Collect(GetNode(), systems);
    for (ParticleSystem* system : systems)
        if (Find(*system) == nullptr)
            _systems.push_back({system, std::nullopt});
}

ParticleSeedRandomizer::Entry* ParticleSeedRandomizer::Find(const ParticleSystem& system) {
    for (Entry& entry : _systems)
        if (entry.system == &system)
            return &entry;
    return nullptr;
}

void ParticleSeedRandomizer::SetFixedSeed(ParticleSystem& system, std::uint32_t seed) {
    if (Entry* entry = Find(system))
        entry->fixedSeed = seed;
    else
        _systems.push_back({&system, seed});
}

std::uint32_t ParticleSeedRandomizer::SeedOf(const ParticleSystem& system) const {
    for (const Entry& entry : _systems)
        if (entry.system == &system)
            return entry.seed;
    // 0 means the system is not listed; a listed one that has not been through an enable yet gives
    // 1.
    return 0;
}

void ParticleSeedRandomizer::OnEnabled() {
    std::map<std::uint32_t, std::uint32_t> groups;  // authored seed to this enable's, looked up only
    for (Entry& entry : _systems) {
        const auto drawn = static_cast<std::uint32_t>(
            UniformRandom::Cosmetic().Range(1, std::numeric_limits<std::int32_t>::max()));
        std::uint32_t seed = drawn;
        // The first system of a group stores its draw and the later ones get that back: with
        // authored seeds 7, 7 and 9, the first two share one draw and the third keeps its own.
        if (entry.fixedSeed)
            seed = groups.try_emplace(*entry.fixedSeed, drawn).first->second;
        entry.seed = seed;
        entry.system->Stop(true);
        entry.system->Clear();
        entry.system->SetSeed(seed);
    }
    // Playing waits for a second loop, so no system starts while another still holds its old seed.
    for (Entry& entry : _systems)
        entry.system->Play();
}

}  // namespace quorvane
