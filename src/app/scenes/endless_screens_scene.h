#pragma once
// The developer scene "EndlessScreensScene": the real menu, with a profile set up to show the endless
// event. The endless mode is unlocked without its announcement, which starts its first cycle, and a best
// wave of the cycle below the one it shows is raised to it, as a run that reached it would: two milestone
// chests wait to be claimed and the player stands on the leaderboard. The day's tickets are spent, as two
// runs would have spent them, so the popup without a ticket and the next day's top-up can be seen. It holds
// no rules of its own: it only calls the feature unlocks, the cycle's run result and the ticket count.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildEndlessScreensScene(Scene& scene, di::Container& container);

}  // namespace quorvane
