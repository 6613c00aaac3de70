#pragma once
// What the command line tells the economy simulator: the cohort to simulate in place of the run settings'
// own, whether the run is headless, in which case the scene writes its reports and quits, and whether it
// keeps the player's saves at the first attempt of each stage (SimulationProfileExport).

#include "core/remote_config/card_pack_variant.h"

#include <optional>

namespace quorvane {

struct EconomySimulationLaunch {
    std::optional<CardPackVariant> cohort;
    bool headless = false;
    bool saveProfiles = false;
};

}  // namespace quorvane
