#pragma once
// Builds the battle's wave views in the kit's look, for every scene that shows a fight: the boss bar, the
// wave counter with its preview of the coming waves, the wave's progress, the round banner and the boss
// alert; and the damage statistics of the run's buildings. Each builder makes its view under the parent
// and leaves its placing to the scene.

namespace quorvane {

class BuildingDamageTracker;
class Node;
class UIBuildingDamageStatsView;
class UIBossHealthPoints;
class UIRoundAnnouncer;
class UIWaveAlertMessage;
class UIWaveProgress;
class UIWaveText;
class WaveSystem;
struct Theme;

UIBossHealthPoints& BuildBossHealthBar(Node& parent, const Theme& theme);
// The preview opens under the counter, on the same parent.
UIWaveText& BuildWaveText(Node& parent, const Theme& theme, WaveSystem& waves);
// The container that the wave's progress shows while a wave is fought; the scene puts its views in it.
UIWaveProgress& BuildWaveProgress(Node& parent, WaveSystem& waves);
UIRoundAnnouncer& BuildRoundAnnouncer(Node& parent, const Theme& theme);
UIWaveAlertMessage& BuildWaveAlert(Node& parent, const Theme& theme);
// On the parent's whole rectangle, in a dark well: a heading with the columns' names over a list of the
// building cards that scrolls, or the empty state's line. The view fills it each time it is shown.
UIBuildingDamageStatsView& BuildBuildingDamageStats(Node& parent, const Theme& theme,
                                                    const BuildingDamageTracker& tracker);

}  // namespace quorvane
