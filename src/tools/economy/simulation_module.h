#pragma once
// The scripted behaviour of the simulated player: a module does one thing a player does between stage
// attempts, or records one kind of state into the live snapshot. The main loop makes each module once
// per run from the holders that the run's settings list (their "$type" picks the module), and calls it in
// every iteration, in list order.

#include "engine/di/container.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace quorvane {

class SimulationSnapshot;

class ISimulationModule {
  public:
    virtual ~ISimulationModule() = default;
    virtual void Iterate(SimulationSnapshot& simulationSnapshot) = 0;
};

class BaseSimulationModuleHolder {
  public:
    virtual ~BaseSimulationModuleHolder() = default;
    // A new module of its own state, its collaborators resolved from the scene's container.
    virtual std::unique_ptr<ISimulationModule> GetModule(di::Container& container) const = 0;
    // Whether its module plays the stage attempts, which alone make played time grow.
    virtual bool PlaysStages() const { return false; }
    BOOST_DESCRIBE_CLASS(BaseSimulationModuleHolder, (), (), (), ())
};

// A holder whose module the container builds with no values of the holder's own.
template <class Module>
std::unique_ptr<ISimulationModule> MakeSimulationModule(di::Container& container) {
    return container.Make<Module>();
}

}  // namespace quorvane
