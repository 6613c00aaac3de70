#pragma once
// Builds the battle's wave views in the kit's look, for every scene that shows a fight: the boss bar, the
// wave counter with its preview of the coming waves, the wave's progress, the round banner and the boss
// alert. Each builder makes its view under the parent and leaves its placing to the scene.

namespace quorvane {

class Node;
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

}  // namespace quorvane
