#pragma once
// Gives a system with Initialize and Dispose of its own the container's hooks, without making the system
// depend on the container: bound right after the system, it initialises it in that place of the binding
// order and disposes it when the scene ends.

#include "engine/di/hooks.h"

namespace quorvane {

template <class System>
class InitializeAndDispose final : public di::IInitializable, public di::IDisposable {
  public:
    explicit InitializeAndDispose(System& system) : _system(system) {}
    void Initialize() override { _system.Initialize(); }
    void Dispose() override { _system.Dispose(); }

  private:
    System& _system;
};

// The same for a system that its bootstrapper initialises: only its disposal is the container's.
template <class System>
class DisposeWithScene final : public di::IDisposable {
  public:
    explicit DisposeWithScene(System& system) : _system(system) {}
    void Dispose() override { _system.Dispose(); }

  private:
    System& _system;
};

}  // namespace quorvane
