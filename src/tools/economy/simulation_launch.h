#pragma once
// What the command line tells the economy simulator: the cohort to simulate in place of the run settings'
// own, and whether the run is headless, in which case the scene writes its reports and quits.

#include "core/remote_config/card_pack_variant.h"

#include <optional>

namespace quorvane {

struct EconomySimulationLaunch {
    std::optional<CardPackVariant> cohort;
    bool headless = false;
};

}  // namespace quorvane
