#pragma once
// Particle effects, pooled per effect template: a pooled effect plays where it is asked for and goes
// back to its pool by itself once its particles have died out.

#include "core/pools/mono_object_pool.h"
#include "core/pools/pool_element.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <map>
#include <string>

namespace quorvane {

class ParticlePoolContainer;
class ParticleSystem;
class Scene;
struct NodeTemplate;

class ParticlePoolElement : public Component, public IPoolElement {
  public:
    void OnCreated() override;

    void Init(ParticlePoolContainer* container, std::string guid);
    const std::string& Guid() const { return _guid; }
    void Play(const glm::vec3& position);

    void OnPoolGet() override;
    void OnPoolRelease() override;

  private:
    void Release();

    std::string _guid;
    ParticleSystem* _particleSystem = nullptr;
    ParticlePoolContainer* _particlePoolContainer = nullptr;
    Connection _stopped;
};

class ParticlePoolContainer {
  public:
    // Effects are made in the scene, under the parent when one is given.
    explicit ParticlePoolContainer(Scene& scene, Node* parent = nullptr) : _scene(scene), _parent(parent) {}

    // Nothing for no template, or one whose pool exists already.
    void CreatePool(const NodeTemplate* effect, int initialSize);
    // Null, with an error, when no pool was made for the template.
    ParticlePoolElement* GetParticle(const NodeTemplate* effect, const glm::vec3& position);
    void ReturnParticle(ParticlePoolElement* element);

  private:
    Scene& _scene;
    Node* _parent;
    std::map<std::string, MonoObjectPool<ParticlePoolElement>, std::less<>> _particlePools;
};

}  // namespace quorvane
