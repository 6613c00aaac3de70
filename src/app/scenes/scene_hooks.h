#pragma once
// Gives a system with Initialize and Dispose of its own the container's hooks, without making the system
// depend on the container: bound right after the system, it initialises it in that place of the binding
// order and disposes it when the scene ends. A presenter started later by the scene itself takes only
// the disposal.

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

// For a presenter that the scene's bootstrapper starts itself, a frame after the scene: only its
// disposal is the container's.
template <class System>
class DisposeOnly final : public di::IDisposable {
  public:
    explicit DisposeOnly(System& system) : _system(system) {}
    void Dispose() override { _system.Dispose(); }

  private:
    System& _system;
};

}  // namespace quorvane
