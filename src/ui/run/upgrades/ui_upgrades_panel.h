#pragma once
// The level-up offer on screen: a row of three cards dealt from the run's active offer. A chosen card
// grows while the others shrink, and three quarters of a second later its upgrade is applied; then the
// next offer of the sequence is dealt, or the panel closes and calls back. A reroll clears the cards and
// deals a new offer after a short wait. Every wait and animation runs in real time, so the panel works
// while the battle is paused. Clicks while a choice is being applied, and rerolls during a choice or
// another reroll, are ignored.

#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;
class CanvasGroup;
class IUpgradePickSequence;
class GameplayUpgradesSystem;
class LayoutGroup;
class Node;
class RarityConfig;
class RectTransform;
class UIPeekButton;
class UIUpgradeItem;
class UnitCardSystem;

class UIUpgradesPanel : public Component {
  public:
    // Makes one card inside the row.
    using ItemFactory = std::function<UIUpgradeItem&(Node& container)>;

    struct Parts {
        ItemFactory itemTemplate;
        RectTransform& container;
        LayoutGroup& horizontalLayoutGroup;
        CanvasGroup& canvasGroup;
        UIPeekButton& peekButton;
        SoundData upgradeAppearSound{{"whoosh"}, 1};
    };

    struct Settings {
        float selectAnimationDuration = 0.5f;
        float selectDelayAfterAnimation = 0.25f;
        float selectMinScale = 0.85f;
        float selectMaxScale = 1.15f;
        float rerollDelay = 0.3f;
        float refreshDelay = 0.1f;
    };

    UIUpgradesPanel(Parts parts, Settings settings) : _parts(std::move(parts)), _settings(settings) {}

    // After a set of cards was created.
    Event<> OnUpgradesSpawned;
    // A card was chosen, before its animation ends.
    Event<> OnUpgradeSelected;

    // The unit card system and the rarity looks may be absent (a card then has no unit card behind it).
    void Inject(GameplayUpgradesSystem& gameplayUpgradesSystem,
                IUpgradePickSequence& gameplayUpgradesPresenter, UnitCardSystem* unitCardSystem,
                const RarityConfig* rarityConfig);

    void Open(std::function<void()> onClosed);
    void RerollUpgrades();
    void Close();

    const std::vector<UIUpgradeItem*>& UIUpgradeItems() const { return _uiUpgradeItems; }
    bool IsRerolling() const { return _isRerolling; }
    bool IsSelectionLocked() const { return _isSelectionLocked; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void CreateAllElements();
    void DestroyAllElements();
    void OnUpgradeIndexSelected(UIUpgradeItem& item);
    void StartSelectAnimation(int selectedIndex);
    void ApplyUpgrade(const BaseGameplayUpgrade& upgrade);
    void RefreshCards();
    void SetPeekVisible(bool visible);
    void Later(float seconds, std::function<void()> call);

    Parts _parts;
    Settings _settings;
    GameplayUpgradesSystem* _gameplayUpgradesSystem = nullptr;
    IUpgradePickSequence* _gameplayUpgradesPresenter = nullptr;
    UnitCardSystem* _unitCardSystem = nullptr;
    const RarityConfig* _rarityConfig = nullptr;
    std::function<void()> _onClosedCallback;
    bool _isSelectionLocked = false;
    std::vector<UIUpgradeItem*> _uiUpgradeItems;
    bool _isRerolling = false;
    Connections _itemConnections;
    Connections _peekConnections;
    TweenHandle _wait, _selectAnimation;
};

}  // namespace quorvane
