/*
 * Keeps one pool per effect template, found by the template's guid. GetParticle takes an element
 * from its pool, which places and activates the node, and then plays it. The element carries its
 * container and guid, so when its particle system stops it can go back through ReturnParticle to
 * the pool it came from. CreatePool has to run for a template before its first GetParticle.
 */
#include "core/pools/particle_pool.h"

#include "engine/base/log.h"
#include "engine/content/node_template.h"
#include "engine/gfx/particle_system.h"
#include "engine/scene/node.h"

namespace quorvane {

void ParticlePoolElement::OnCreated() {
    // A system on the node itself wins over one in its children. With neither, nothing raises the
    // stop, and the element stays in use until someone calls ReturnParticle.
    _particleSystem = GetNode().GetComponent<ParticleSystem>();
    if (_particleSystem == nullptr)
        _particleSystem = GetNode().GetComponentInChildren<ParticleSystem>();
    if (_particleSystem != nullptr)
        _stopped = _particleSystem->OnStopped.Connect([this] { Release(); });
}

void ParticlePoolElement::Init(ParticlePoolContainer* container, std::string guid) {
    _particlePoolContainer = container;
    _guid = std::move(guid);
}

void ParticlePoolElement::Play(const glm::vec3& position) {
    GetNode().SetWorldPosition(position);
    if (_particleSystem != nullptr)
        _particleSystem->Play();
}

void ParticlePoolElement::OnPoolGet() {
    GetNode().SetActive(true);
}
void ParticlePoolElement::OnPoolRelease() {
    GetNode().SetActive(false);
}

void ParticlePoolElement::Release() {
    if (_particlePoolContainer != nullptr)
        _particlePoolContainer->ReturnParticle(this);
}

void ParticlePoolContainer::CreatePool(const NodeTemplate* effect, int initialSize) {
    if (effect == nullptr || _particlePools.contains(effect->guid))
        return;
    // The factory stays in the pool and runs again whenever no element is idle, so both this
    // container (at the same address) and the template must outlive the pool's use.
    auto factory = [this, effect]() -> ParticlePoolElement* {
        Node& node = Instantiate(*effect, _scene, _parent);
        auto* element = node.GetComponent<ParticlePoolElement>();
        if (element == nullptr)
            element = &node.AddComponent<ParticlePoolElement>();
        element->Init(this, effect->guid);
        return element;
    };
    _particlePools.emplace(effect->guid, MonoObjectPool<ParticlePoolElement>(factory, initialSize));
}

ParticlePoolElement* ParticlePoolContainer::GetParticle(const NodeTemplate* effect,
                                                        const glm::vec3& position) {
    const std::string guid = effect != nullptr ? effect->guid : std::string();
    auto pool = _particlePools.find(guid);
    if (pool == _particlePools.end()) {
        log::Error("No particle pool found for: {}", guid);
        return nullptr;
    }
    ParticlePoolElement* element = pool->second.GetObject(position);
    element->Play(position);
    return element;
}

void ParticlePoolContainer::ReturnParticle(ParticlePoolElement* element) {
    auto pool = _particlePools.find(element->Guid());
    if (pool == _particlePools.end()) {
        log::Error("Trying to return particle to a non-existent pool: {}", element->Guid());
        return;
    }
    // Hides the node, drops it from the active list and makes it idle; a second return of the same
    // element is only logged.
    pool->second.ReleaseObject(element);
}

}  // namespace quorvane
