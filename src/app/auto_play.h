#pragma once
// The command line's auto-play: one stage played headless by a strategy, on a fresh profile unless a data
// folder is given, through the ordinary battle scene and its victory or defeat. It prints one JSON line
// and answers the process's status (1 when the run stalled or could not start).

#include <iosfwd>
#include <memory>
#include <string>

namespace quorvane {

class AutoPlaySession;
struct ApplicationSetup;

// Turns the setup into one for auto-play: headless, development, the battle scene first, and the session
// bound into the project as it is composed, with the strategy's run written into the debug settings.
// A strategy or stage the content lacks leaves the session empty and says why in problem.
void PrepareAutoPlay(ApplicationSetup& setup, std::unique_ptr<AutoPlaySession>& session,
                     std::string& problem);

// The setup as for an ordinary run; its options carry the strategy, the stage and --hard.
int RunAutoPlay(ApplicationSetup setup, std::ostream& output);

}  // namespace quorvane
