#pragma once
// The developer scene "WaveFightScene": a wave fight to watch. The stage's enemy waves march down the dirt
// field onto the player's knights, archers and mages standing before the castle, with the battle's
// interface over it: the wave counter with its preview, the boss bar, the day banner and the boss alert,
// and the floating damage numbers. Waves follow one another; the boss button skips to the stage's boss
// wave. The stage is the second of the campaign, whose last wave holds a boss.

namespace quorvane {

class Scene;
namespace di {
class Container;
}

void BuildWaveFightScene(Scene& scene, di::Container& container);

}  // namespace quorvane
