#pragma once
// The interfaces a container calls on the objects it holds, and the installer that fills a container.
//
// A class takes part in a hook by deriving from its interface, but the container calls the hook only when
// the class was bound WithInterfaces(): implementing Tick alone does not get an object ticked. Several
// systems have an Initialize of their own that a bootstrapper calls in a fixed order; they simply do
// not derive from IInitializable.

namespace quorvane::di {

class Container;

class ITickable {
  public:
    virtual ~ITickable() = default;
    // Once a frame, before the scenes update, in binding order.
    virtual void Tick() = 0;
};

class IInitializable {
  public:
    virtual ~IInitializable() = default;
    // Once, when the context starts, in binding order.
    virtual void Initialize() = 0;
};

class IDisposable {
  public:
    virtual ~IDisposable() = default;
    // Once, when the context ends, in reverse creation order.
    virtual void Dispose() = 0;
};

// Fills a container with one group of bindings (a project's, or a scene's).
class Installer {
  public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace quorvane::di
