#pragma once
// Builds the battle's header and its companions: the gradient behind the header, the pause button that
// opens the battle's settings, the game-speed switch with its mark, the run's clock, the danger glow and
// the victory confetti, and the panel that joins them with the wave, boss and level views the scene made.

namespace quorvane {

class Node;
class UIBossHealthPoints;
class UIGameplayAlertGlow;
class UIGameplayLevelProgression;
class UIGameplayPanel;
class UIGameplaySettingsButton;
class UIGameplayTimeView;
class UISpeedUpAlert;
class UISpeedUpGameplaySwitcher;
class UIWaveProgress;
struct Theme;

struct GameplayHudViews {
    UIGameplayPanel& panel;
    UIGameplaySettingsButton& settingsButton;
    UISpeedUpGameplaySwitcher& speedSwitcher;
    UISpeedUpAlert& speedAlert;
    UIGameplayTimeView& timeView;
    UIGameplayAlertGlow& alertGlow;
};

struct GameplayHudSetup {
    UIWaveProgress* waveProgress = nullptr;
    UIBossHealthPoints* bossHealthPoints = nullptr;
    UIGameplayLevelProgression* levelProgression = nullptr;
};

GameplayHudViews BuildGameplayHud(Node& safe, const Theme& theme, GameplayHudSetup setup);

}  // namespace quorvane
