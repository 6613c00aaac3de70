#pragma once
// The command line's auto-play: one stage played headless by a strategy, on a fresh profile unless a data
// folder is given, through the ordinary battle scene and its victory or defeat. It prints one JSON line
// and answers the process's status (1 when the run stalled or could not start).

#include <iosfwd>

namespace quorvane {

struct ApplicationSetup;

// The setup as for an ordinary run; its options carry the strategy, the stage and --hard.
int RunAutoPlay(ApplicationSetup setup, std::ostream& output);

}  // namespace quorvane
