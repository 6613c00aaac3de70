#pragma once
// Builds the battle's header and its companions: the gradient behind the header, the pause button that
// opens the battle's settings, the game-speed switch with its mark, the run's level bar, the danger glow
// and the victory confetti, and the panel that joins them. Given the waves, it adds the wave counter, the
// boss bar in the level bar's place and the run's clock, shown while a wave is fought; given the coins
// item, the counter of the coins the run has pending.

namespace quorvane {

class InventoryItemData;
class Node;
class UIBossHealthPoints;
class UIGameplayAlertGlow;
class UIGameplayCollectedCoins;
class UIGameplayInventoryAmountElement;
class UIGameplayLevelProgression;
class UIGameplayPanel;
class UIGameplaySettingsButton;
class UIGameplayTimeView;
class UIRoundAnnouncer;
class UISpeedUpAlert;
class UISpeedUpGameplaySwitcher;
class UIWaveAlertMessage;
class UIWaveProgress;
class UIWaveText;
class WaveSystem;
class Image;
struct Theme;

struct GameplayHudViews {
    UIGameplayPanel& panel;
    UIGameplaySettingsButton& settingsButton;
    UISpeedUpGameplaySwitcher& speedSwitcher;
    UISpeedUpAlert& speedAlert;
    UIGameplayTimeView& timeView;
    UIGameplayAlertGlow& alertGlow;
    UIGameplayLevelProgression& levelProgression;
    // Made only with the waves.
    UIWaveText* waveText = nullptr;
    UIWaveProgress* waveProgress = nullptr;
    UIBossHealthPoints* bossHealthPoints = nullptr;
    UIRoundAnnouncer* roundAnnouncer = nullptr;
    UIWaveAlertMessage* alertMessage = nullptr;
    // Made only with the coins item.
    UIGameplayCollectedCoins* collectedCoins = nullptr;
    // Made only with the run's currency item: where the coins that enemies drop land.
    UIGameplayInventoryAmountElement* currency = nullptr;
};

struct GameplayHudSetup {
    WaveSystem* waves = nullptr;
    const InventoryItemData* coinsItem = nullptr;
    const InventoryItemData* currencyItem = nullptr;
};

GameplayHudViews BuildGameplayHud(Node& safe, const Theme& theme, GameplayHudSetup setup);
// The shade behind a battle header, over the field: a fade from the top edge down.
Image& BuildHeaderGradient(Node& safe, const Theme& theme);

}  // namespace quorvane
