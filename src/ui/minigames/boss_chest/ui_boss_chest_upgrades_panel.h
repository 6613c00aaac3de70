#pragma once
// The boss chest's rune offer on screen. It dissolves in from where the chest stood, deals one card per
// rune with its reel spinning, stops the reels left to right, turns the icons into full cards and lets
// the player pick one; the picked card grows while the others shrink, and three quarters of a second
// later the pick is handed back and the panel closes. A held peek button shows the board behind it, and
// the reroll button deals a new offer (without the dissolve).
//
// The panel holds one counted pause of the battle from showing to hiding, and all its animations and
// waits run on unscaled time and end when it hides. A pick is handed back exactly once: if the panel is
// closed during the emphasis, before the hand-back, it is handed back as the panel closes. An offer with
// no rune, as opened or after a reroll, announces its cards (none) and closes the panel a frame later, as
// there is nothing to pick: the step goes on without a rune instead of staying paused.

#include "battle/minigames/boss_chest/boss_chest_upgrades_panel.h"
#include "core/sound/sound_data.h"
#include "engine/gfx/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <vector>

namespace quorvane {

class BossChestManager;
class BossChestUpgradeSystem;
class CanvasGroup;
class Image;
class LayoutGroup;
class Node;
class RectTransform;
class UIBossChestUpgradeItem;
class UIPeekButton;
struct GameplayDebugSettings;

class UIBossChestUpgradesPanel : public Component, public IBossChestUpgradesPanel {
  public:
    using ItemFactory = std::function<UIBossChestUpgradeItem&(Node& container)>;
    using Pick = std::function<void(const BaseGameplayUpgrade&)>;

    static constexpr MaterialPropertyId DissolveProgress = Material::PropertyToId("_DissolveProgress");
    static constexpr MaterialPropertyId DissolveCenter = Material::PropertyToId("_DissolveCenter");

    struct Parts {
        ItemFactory itemPrefab;
        RectTransform& container;
        LayoutGroup& horizontalLayoutGroup;
        Node& selectRuneSubtitle;
        // The picture the dissolve plays on.
        Image& dissolveImage;
        CanvasGroup& canvasGroup;
        UIPeekButton& peekButton;
        Node& rerollObject;
        SoundData dissolveSound{{"whoosh"}, 0.8f};
        SoundData upgradeAppearSound{{"whoosh"}, 1};
        SoundData wheelSpinSound{{"reel"}, 0.7f};
        std::vector<SoundData> upgradeRevealSounds{{{"tap"}, 0.8f}};
    };

    struct Settings {
        float revealDelay = 0.5f;
        float rollerDuration = 2;
        float revealStaggerDelay = 0.5f;
        float cardRevealDelay = 0.5f;
        float selectAnimationDuration = 0.5f;
        float selectDelayAfterAnimation = 0.25f;
        float selectMinScale = 0.85f;
        float selectMaxScale = 1.15f;
        float dissolveDuration = 0.5f;
    };

    UIBossChestUpgradesPanel(Parts parts, Settings settings);

    // The chest may be absent: the dissolve is then centred on the screen.
    void Inject(BossChestUpgradeSystem& bossChest, BossChestManager* chests,
                const GameplayDebugSettings* debug);

    void Open(std::vector<const BaseGameplayUpgrade*> upgrades, Pick onUpgradeSelected,
              std::function<void()> onClosed);

    // IBossChestUpgradesPanel.
    Event<>& OnUpgradesSpawned() override { return _upgradesSpawned; }
    Event<>& OnUpgradesRevealed() override { return _upgradesRevealed; }
    Event<>& OnUpgradeSelected() override { return _upgradeSelected; }
    const std::vector<const BaseGameplayUpgrade*>& Upgrades() const override { return _upgrades; }
    void SelectUpgrade(const BaseGameplayUpgrade& rune) override;
    void RerollUpgrades() override;
    void Close() override;
    bool IsOpen() const override;

    const std::vector<UIBossChestUpgradeItem*>& UIUpgradeItems() const { return _uiUpgradeItems; }
    bool IsSelectionLocked() const { return _isSelectionLocked; }
    const Material& DissolveMaterial() const { return _dissolveMaterial; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void PlayDissolve();
    // Creates the cards and starts their reveal, or closes the panel when the offer has no rune.
    void DealCards();
    void CreateCards();
    void DestroyCards();
    void StartRevealSequence();
    void OnIconRevealed();
    void ShowFullCards();
    void OnItemSelected(UIBossChestUpgradeItem& item);
    void StartSelectAnimation(int selectedIndex);
    void HandBackPick();
    TweenHandle Later(float seconds, std::function<void()> call);

    Parts _parts;
    Settings _settings;
    Material _dissolveMaterial;
    BossChestUpgradeSystem* _bossChest = nullptr;
    BossChestManager* _chests = nullptr;
    const GameplayDebugSettings* _debug = nullptr;
    std::vector<const BaseGameplayUpgrade*> _upgrades;
    Pick _onUpgradeSelectedCallback;
    std::function<void()> _onClosedCallback;
    const BaseGameplayUpgrade* _pendingPick = nullptr;
    std::vector<UIBossChestUpgradeItem*> _uiUpgradeItems;
    int _revealedCount = 0;
    bool _isSelectionLocked = false;
    bool _isPaused = false;
    Event<> _upgradesSpawned, _upgradesRevealed, _upgradeSelected;
    Connections _itemConnections;
    Connections _peekConnections;
    TweenHandle _dissolve, _revealWait, _fullCardsWait, _selectWait, _selectAnimation;
};

}  // namespace quorvane
